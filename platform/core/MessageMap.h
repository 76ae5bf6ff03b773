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

#include "platform/vocabulary/WinTypes.h"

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

// What a row's handler is: its class, and whether it is const or noexcept.
// Any pointer to a member function has a class; the qualifiers are read off
// the four forms a handler can be declared in, and a form with other
// qualifiers (volatile, & or &&) is left to HandlerThunk to refuse.
template <class>
struct HandlerTraits {
    static constexpr bool isMember = false;
};
template <class C, class F>
requires std::is_function_v<F>
struct HandlerTraits<F C::*> {
    static constexpr bool isMember = true;
    using Owner = C;
    static constexpr bool isConst = false;
    static constexpr bool isNoexcept = false;
};
template <class C, class R, class... A>
struct HandlerTraits<R (C::*)(A...) const> : HandlerTraits<R (C::*)(A...)> {
    static constexpr bool isConst = true;
};
template <class C, class R, class... A>
struct HandlerTraits<R (C::*)(A...) noexcept> : HandlerTraits<R (C::*)(A...)> {
    static constexpr bool isNoexcept = true;
};
template <class C, class R, class... A>
struct HandlerTraits<R (C::*)(A...) const noexcept> : HandlerTraits<R (C::*)(A...)> {
    static constexpr bool isConst = true;
    static constexpr bool isNoexcept = true;
};

// HandlerThunk<sig, &C::Handler>::Call exists only when the handler has the
// form that sig names.
template <AfxSig Sig, auto Handler>
struct HandlerThunk {
    static_assert(sizeof(decltype(Handler)) == 0,
                  "the handler's form does not match its message-map row");
    // Present so that the assertion above is the only error.
    static LRESULT Call(CCmdTarget&, WPARAM, LPARAM) { return 0; }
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

// The thunk of one row. The handler must be a member function of the class
// whose map holds the row, or of one of its bases, declared in exactly the
// form the row names: a const or noexcept handler is another form and is
// refused by name, not by the general mismatch. Each check runs only when
// the ones before it pass, so that a wrong handler gives one error.
template <class ThisClass, AfxSig Sig, auto Handler>
constexpr AfxThunk Thunk() {
    using Traits = HandlerTraits<decltype(Handler)>;
    static_assert(Traits::isMember, "a message-map handler must be a non-static member function");
    if constexpr (Traits::isMember) {
        static_assert(!Traits::isConst, "a message-map handler may not be const");
        static_assert(!Traits::isNoexcept, "a message-map handler may not be noexcept");
        static_assert(std::is_base_of_v<typename Traits::Owner, ThisClass>,
                      "a message-map handler must be a member of the class or of a base");
        if constexpr (!Traits::isConst && !Traits::isNoexcept &&
                      std::is_base_of_v<typename Traits::Owner, ThisClass>) {
            return &HandlerThunk<Sig, Handler>::Call;
        }
    }
    return nullptr;
}

// A class's own map function, reached whatever access the class gave it:
// DECLARE_MESSAGE_MAP makes this a friend, so that the functions it declares
// can take the access of wherever the class puts the macro.
struct MapAccess {
    template <class C>
    static constexpr auto MapFunction() {
        return &C::GetThisMessageMap;
    }
};

// The map of class C (the nearest of C and its bases that has one).
template <class C>
const AFX_MSGMAP* MessageMapOf() {
    return MapAccess::MapFunction<C>()();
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
// It writes no access specifier, so the members after it keep the access
// the class had before it: the map functions take that access too, and are
// reached by CCmdTarget's virtual GetMessageMap and by afx::MapAccess.
#define DECLARE_MESSAGE_MAP()                     \
    friend struct ::afx::MapAccess;               \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// baseClass must be a base of theClass: its map's rows call their handlers
// on this class's objects. It should be the direct base (or the nearest
// base that has a map), which the language gives no way to check: naming a
// farther base leaves the rows of the classes between out of the chain.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                \
        return GetThisMessageMap();                                                    \
    }                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
        using ThisClass [[maybe_unused]] = theClass;                                   \
        using TheBaseClass = baseClass;                                                \
        static_assert(std::is_base_of_v<TheBaseClass, ThisClass> &&                    \
                          !std::is_same_v<TheBaseClass, ThisClass>,                    \
                      "the map's base class is not a base of the class");              \
        static constexpr auto baseMap = ::afx::MapAccess::MapFunction<TheBaseClass>(); \
        static constexpr AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                     \
    AFX_MSGMAP_ENTRY {                                        \
        0, 0, 0, 0, AfxSig::end, nullptr                      \
    }                                                         \
    }                                                         \
    ;                                                         \
    static constexpr AFX_MSGMAP messageMap{baseMap, entries}; \
    return &messageMap;                                       \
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
