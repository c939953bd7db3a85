// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of callbacks told of one kind of event, in the order they were
// connected. Each connection is a handle that disconnects when it goes, so a
// listener that is destroyed first is never called; the handle may also
// outlive the signal.

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kite {

template <typename... Args>
class Signal {
    struct Slots {
        std::map<int, std::function<void(Args...)>> byId;
        int next = 0;
    };

public:
    class Connection {
    public:
        Connection() = default;
        ~Connection() { disconnect(); }
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        Connection(Connection&& other) noexcept : slots_(std::move(other.slots_)), id_(other.id_)
        {
            other.slots_.reset();
        }
        Connection& operator=(Connection&& other) noexcept
        {
            if (this != &other) {
                disconnect();
                slots_ = std::move(other.slots_);
                id_ = other.id_;
                other.slots_.reset();
            }
            return *this;
        }

        void disconnect()
        {
            if (const auto list = slots_.lock())
                list->byId.erase(id_);
            slots_.reset();
        }

    private:
        friend Signal;
        Connection(std::weak_ptr<Slots> list, int id) : slots_(std::move(list)), id_(id) {}

        std::weak_ptr<Slots> slots_;
        int id_ = 0;
    };

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(std::function<void(Args...)> slot)
    {
        const int id = slots_->next++;
        slots_->byId.emplace(id, std::move(slot));
        return Connection(slots_, id);
    }

    void notify(Args... args) const
    {
        // A callback may connect or disconnect others while it runs: those
        // connected meanwhile wait for the next event, those gone are skipped.
        std::vector<int> ids;
        ids.reserve(slots_->byId.size());
        for (const auto& [id, slot] : slots_->byId)
            ids.push_back(id);
        const std::shared_ptr<Slots> keep = slots_;
        for (int id : ids) {
            const auto it = keep->byId.find(id);
            if (it == keep->byId.end())
                continue;
            // A copy: the callback may disconnect itself.
            const std::function<void(Args...)> slot = it->second;
            slot(args...);
        }
    }

private:
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace kite
