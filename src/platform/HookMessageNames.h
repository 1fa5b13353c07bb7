#pragma once

// The registered window messages shared by the program and its hook library. Both sides register
// them by these names, so the ids agree within one session.
namespace qlr::hookmsg {

inline constexpr const char HookMessageName[] = "QuilloraHookMessage";
inline constexpr const char KeyMessageName[] = "QuilloraKeyMessage";
inline constexpr const char RatMessageName[] = "QuilloraRatMessage";

// The window class of the hidden edit window that receives the messages for the whole run.
inline constexpr const char ReceiverClassName[] = "TQlrForm";

}  // namespace qlr::hookmsg
