// The promise-like result of a backend call: completed once, either with a response (which may
// still carry an error code) or with a transport error. Callbacks subscribed before completion
// run in subscription order; later subscribers are not called and read Result instead.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/backend/ErrorCode.h"

namespace zr {

struct ResponseError {
    std::string Message;
};

template <class T>
class IResponseHandler {
public:
    virtual ~IResponseHandler() = default;
    virtual const std::optional<T>& Result() const = 0;
    virtual const std::optional<ResponseError>& Exception() const = 0;
    virtual ErrorCode Error() const = 0;
    // Blocks the calling thread until completion; for worker threads only.
    virtual IResponseHandler& SleepUntilComplete() = 0;
    virtual Routine WaitUntilComplete() = 0;
    virtual IResponseHandler& Subscribe(std::function<void(const T&)> callback) = 0;
    virtual IResponseHandler& Catch(std::function<void(const ResponseError&)> callback) = 0;
};

template <class T>
class ResponseHandler : public IResponseHandler<T>, public std::enable_shared_from_this<ResponseHandler<T>> {
public:
    // A handler already holding a new T with error NOT_CORRECT_PARAMS and the message "not correct params".
    static std::shared_ptr<ResponseHandler<T>> NotCorrectParams() {
        auto handler = std::make_shared<ResponseHandler<T>>();
        T value{};
        value.error = static_cast<int>(ErrorCode::NOT_CORRECT_PARAMS);
        handler->_exception = ResponseError{"not correct params"};
        handler->SetResult(std::move(value));
        return handler;
    }

    const std::optional<T>& Result() const override { return _result; }
    const std::optional<ResponseError>& Exception() const override { return _exception; }
    ErrorCode Error() const override {
        return _result ? static_cast<ErrorCode>(_result->error) : ErrorCode::NOT_CORRECT_DATA;
    }
    bool IsComplete() const { return _complete.load(); }

    ResponseHandler& SleepUntilComplete() override {
        while (!_complete.load()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return *this;
    }

    Routine WaitUntilComplete() override {
        // Keeps the handler alive while the routine waits on it.
        auto self = this->shared_from_this();
        while (!self->_complete.load()) co_await Frame{};
    }

    ResponseHandler& Subscribe(std::function<void(const T&)> callback) override {
        if (callback && !_complete.load()) _successCallbacks.push_back(std::move(callback));
        return *this;
    }
    ResponseHandler& Catch(std::function<void(const ResponseError&)> callback) override {
        if (callback && !_complete.load()) _failedCallbacks.push_back(std::move(callback));
        return *this;
    }

    void SetResult(T result) {
        if (_complete.load()) return;
        _result = std::move(result);
        _complete = true;
        auto callbacks = std::move(_successCallbacks);
        _successCallbacks.clear();
        _failedCallbacks.clear();
        for (auto& callback : callbacks) callback(*_result);
    }
    void SetException(ResponseError error) {
        if (_complete.load()) return;
        _exception = std::move(error);
        _complete = true;
        auto callbacks = std::move(_failedCallbacks);
        _failedCallbacks.clear();
        _successCallbacks.clear();
        for (auto& callback : callbacks) callback(*_exception);
    }

private:
    std::optional<T> _result;
    std::optional<ResponseError> _exception;
    std::vector<std::function<void(const T&)>> _successCallbacks;
    std::vector<std::function<void(const ResponseError&)>> _failedCallbacks;
    std::atomic<bool> _complete{false};
};

}  // namespace zr
