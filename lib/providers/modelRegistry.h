#pragma once

#include "providers/observableModel.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

// The lookup through which screens, dialogs and the device connection reach the long-lived
// models. Factories are registered in order; a model is made at its first lookup, by type.
// The owner calls disposeAll() at teardown, which disposes every model that was made, the
// most recently made first.
class ModelRegistry
{
public:
    ModelRegistry() = default;
    ModelRegistry(const ModelRegistry &) = delete;
    ModelRegistry &operator=(const ModelRegistry &) = delete;
    ~ModelRegistry();

    template<class Model> void registerFactory(std::function<std::unique_ptr<Model>()> factory)
    {
        _entries.push_back({std::type_index(typeid(Model)),
                            [factory = std::move(factory)]() -> std::unique_ptr<ObservableModel> {
                                return factory();
                            },
                            nullptr});
    }

    // Throws std::logic_error when no factory for Model was registered.
    template<class Model> Model &lookup()
    {
        return static_cast<Model &>(_lookup(std::type_index(typeid(Model))));
    }

    template<class Model> bool isMade() const { return _isMade(std::type_index(typeid(Model))); }

    void disposeAll();

private:
    struct Entry
    {
        std::type_index type;
        std::function<std::unique_ptr<ObservableModel>()> factory;
        std::unique_ptr<ObservableModel> model;
    };

    ObservableModel &_lookup(std::type_index type);
    bool _isMade(std::type_index type) const;

    std::vector<Entry> _entries;
    std::vector<ObservableModel *> _madeOrder;
};
