// A state machine over states owned elsewhere: changing to another state exits the current one
// and enters the new one; changing to the current state does nothing.
#pragma once

namespace zr {

class IState {
public:
    virtual ~IState() = default;
    virtual void EnterState() = 0;
    virtual void ExitState() = 0;
};

class StateMachine {
public:
    explicit StateMachine(IState* startState) : _currentState(startState) {
        if (_currentState) _currentState->EnterState();
    }

    IState* CurrentState() const { return _currentState; }

    void ChangeState(IState* newState) {
        if (newState == _currentState) return;
        if (_currentState) _currentState->ExitState();
        _currentState = newState;
        if (_currentState) _currentState->EnterState();
    }

private:
    IState* _currentState;
};

}  // namespace zr
