/*
 * Ends the backend session first, then forgets the icons loaded so far.
 */
#include "platform/core/SessionScope.h"

#include "platform/Backend.h"
#include "platform/core/LoadedIcons.h"

afx::SessionScope::~SessionScope() {
    afx::backend::EndSession();
    afx::ForgetLoadedIcons();
}
