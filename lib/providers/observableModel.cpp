#include "providers/observableModel.h"

#include <vector>

ObservableModel::ListenerHandle ObservableModel::addListener(Listener listener)
{
    const ListenerHandle handle = _nextHandle++;
    _listeners.emplace(handle, std::move(listener));
    return handle;
}

void ObservableModel::removeListener(ListenerHandle handle)
{
    _listeners.erase(handle);
}

void ObservableModel::dispose()
{
    _listeners.clear();
}

void ObservableModel::notifyListeners()
{
    // A listener may add or remove listeners while it runs; call the ones present now.
    std::vector<Listener> current;
    current.reserve(_listeners.size());
    for (const auto &[handle, listener] : _listeners)
        current.push_back(listener);
    for (const auto &listener : current)
        listener();
}
