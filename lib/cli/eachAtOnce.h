#pragma once

#include <thread>
#include <vector>

// Runs `work` on each item, every item on a thread of its own, and returns when all are done.
// `work` must not throw (an exception would end the program): each item keeps its own outcome.
template<class Item, class Work> void eachAtOnce(std::vector<Item> &items, const Work &work)
{
    std::vector<std::jthread> threads;
    threads.reserve(items.size());
    for (Item &item : items)
        threads.emplace_back([&work, &item] { work(item); });
}
