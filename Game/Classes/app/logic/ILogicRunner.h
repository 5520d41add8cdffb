#pragma once

/// A task that the game logic runs once a frame, after the frame's message, from enter() until exit().
class ILogicRunner {
public:
    virtual ~ILogicRunner() = default;

    virtual void run() = 0;
    virtual void onEnter() {}
    virtual void onExit() {}

    void enter();
    void exit();
};
