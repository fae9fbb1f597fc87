#pragma once

#include <cstdint>
#include <functional>
#include <map>

// Base of the long-lived models. Listeners are kept under handles; a notification calls each
// listener once, in the order they were added. Everything runs on the UI thread.
class ObservableModel
{
public:
    using Listener = std::function<void()>;
    using ListenerHandle = std::uint64_t;

    ObservableModel() = default;
    ObservableModel(const ObservableModel &) = delete;
    ObservableModel &operator=(const ObservableModel &) = delete;
    virtual ~ObservableModel() = default;

    ListenerHandle addListener(Listener listener);
    void removeListener(ListenerHandle handle);
    std::size_t listenerCount() const { return _listeners.size(); }

    // Ends the model: drops every listener. Subclasses release what they hold first.
    virtual void dispose();

protected:
    void notifyListeners();

private:
    std::map<ListenerHandle, Listener> _listeners;
    ListenerHandle _nextHandle = 1;
};
