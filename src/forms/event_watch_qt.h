// An event filter that passes the events of the objects it watches on to a
// function.
#pragma once

#include <QObject>
#include <functional>
#include <utility>

class QEvent;

namespace zv {

// The function returns true for an event that goes no further, as an event
// filter does.
class TEventWatch final : public QObject {
public:
    explicit TEventWatch(std::function<bool(QObject*, QEvent*)> onEvent, QObject* parent = nullptr)
        : QObject(parent), handler(std::move(onEvent))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override { return handler(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> handler;
};

} // namespace zv
