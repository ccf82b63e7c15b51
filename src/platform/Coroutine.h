// The standard coroutine machinery the routines are built on, wherever the standard
// library keeps it: <coroutine>, or <experimental/coroutine> in the older library the web
// build compiles against. Engine code names the types through `coro::`.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace coro
#else
#include <experimental/coroutine>
namespace coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace coro
#endif
