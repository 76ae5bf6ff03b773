#pragma once

// Message maps: a static table of rows per class, searched from the first row
// to the last and chained to the table of the base class.
//
// Each row holds the message, the notification code, the first and last
// identifier, the handler's form and the handler. The handler is stored as a
// plain function that calls the member function through a template: the
// member-function pointer is a template argument of exactly the form the row
// names, so a handler of another form fails to compile, and no member-function
// pointer is ever cast.

#include <type_traits>

#include "platform/WinTypes.h"

class CCmdTarget;

// The forms of handler a row can name.
enum class AfxSig {
    vv,   // void Handler()
    vwl,  // void Handler(UINT, LPARAM)
    hv,   // HCURSOR Handler()
    end,  // marks the end of a table
};

using AfxThunk = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    AfxSig nSig;
    AfxThunk pfn;
};

// The base map is reached through a function so that every table is a
// constant, initialised before any code runs, whatever the order of files.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

namespace afx {

// The class that declares a member function, deduced from its pointer.
template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using type = C;
};

// HandlerThunk<sig, &C::Handler>::Call exists only when the handler has the
// form that sig names.
template <AfxSig Sig, auto Handler>
struct HandlerThunk {
    static_assert(sizeof(decltype(Handler)) == 0,
                  "the handler's form does not match its message-map row");
};

template <class C, void (C::*Handler)()>
struct HandlerThunk<AfxSig::vv, Handler> {
    static LRESULT Call(CCmdTarget& target, WPARAM, LPARAM) {
        (static_cast<C&>(target).*Handler)();
        return 0;
    }
};

template <class C, void (C::*Handler)(UINT, LPARAM)>
struct HandlerThunk<AfxSig::vwl, Handler> {
    static LRESULT Call(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
        (static_cast<C&>(target).*Handler)(static_cast<UINT>(wParam), lParam);
        return 0;
    }
};

template <class C, HCURSOR (C::*Handler)()>
struct HandlerThunk<AfxSig::hv, Handler> {
    static LRESULT Call(CCmdTarget& target, WPARAM, LPARAM) {
        return reinterpret_cast<LRESULT>((static_cast<C&>(target).*Handler)());
    }
};

// The thunk of one row; the handler must belong to the class whose map holds
// the row, or to one of its bases.
template <class ThisClass, AfxSig Sig, auto Handler>
constexpr AfxThunk Thunk() {
    using Owner = typename MemberOf<decltype(Handler)>::type;
    static_assert(std::is_base_of_v<Owner, ThisClass>,
                  "a message-map handler must be a member of the class or of a base");
    return &HandlerThunk<Sig, Handler>::Call;
}

// Finds the first row of a chain of maps that takes a message. For
// WM_COMMAND the row must also match the notification code and hold the
// command identifier in its range; other messages match on the message alone.
const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);

}  // namespace afx

#define AFX_MSG_ENTRY(message, code, id, lastId, sig, handler) \
    AFX_MSGMAP_ENTRY{static_cast<UINT>(message),               \
                     static_cast<UINT>(code),                  \
                     static_cast<UINT>(id),                    \
                     static_cast<UINT>(lastId),                \
                     sig,                                      \
                     ::afx::Thunk<ThisClass, sig, handler>()},

// Declares a class's map; BEGIN_MESSAGE_MAP ... END_MESSAGE_MAP defines it.
#define DECLARE_MESSAGE_MAP()                         \
public:                                               \
    static const AFX_MSGMAP* GetThisMessageMap();     \
                                                      \
protected:                                            \
    const AFX_MSGMAP* GetMessageMap() const override; \
                                                      \
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass [[maybe_unused]] = theClass;    \
        using TheBaseClass = baseClass;                 \
        static constexpr AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                              \
    AFX_MSGMAP_ENTRY {                                                                 \
        0, 0, 0, 0, AfxSig::end, nullptr                                               \
    }                                                                                  \
    }                                                                                  \
    ;                                                                                  \
    static constexpr AFX_MSGMAP messageMap{&TheBaseClass::GetThisMessageMap, entries}; \
    return &messageMap;                                                                \
    }

// Rows, by message.
#define ON_COMMAND(id, handler) AFX_MSG_ENTRY(WM_COMMAND, 0, id, id, AfxSig::vv, handler)
#define ON_BN_CLICKED(id, handler) \
    AFX_MSG_ENTRY(WM_COMMAND, BN_CLICKED, id, id, AfxSig::vv, handler)
#define ON_WM_SYSCOMMAND() \
    AFX_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, AfxSig::vwl, &ThisClass::OnSysCommand)
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, 0, 0, 0, AfxSig::vv, &ThisClass::OnPaint)
#define ON_WM_QUERYDRAGICON() \
    AFX_MSG_ENTRY(WM_QUERYDRAGICON, 0, 0, 0, AfxSig::hv, &ThisClass::OnQueryDragIcon)
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, 0, 0, 0, AfxSig::vv, &ThisClass::OnClose)
