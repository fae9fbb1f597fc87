/*
 * Makes each registered model at its first lookup, records the order in which models were made,
 * and disposes them newest first. The entries keep ownership, so disposal ends a model without
 * destroying it.
 */
#include "providers/modelRegistry.h"

#include <algorithm>

ModelRegistry::~ModelRegistry()
{
    disposeAll();
}

ObservableModel &ModelRegistry::_lookup(std::type_index type)
{
    const auto entry = std::find_if(_entries.begin(), _entries.end(),
                                    [type](const Entry &e) { return e.type == type; });
    if (entry == _entries.end())
        throw std::logic_error(std::string("no model registered for ") + type.name());
    // Made only once: later lookups of the same type return the same model, and each model enters
    // _madeOrder once.
    if (!entry->model) {
        entry->model = entry->factory();
        _madeOrder.push_back(entry->model.get());
    }
    return *entry->model;
}

bool ModelRegistry::_isMade(std::type_index type) const
{
    return std::any_of(_entries.begin(), _entries.end(),
                       [type](const Entry &e) { return e.type == type && e.model; });
}

void ModelRegistry::disposeAll()
{
    // Disposing twice would notify listeners of models that were already ended.
    while (!_madeOrder.empty()) {
        ObservableModel *model = _madeOrder.back();
        _madeOrder.pop_back();
        model->dispose();
    }
}
