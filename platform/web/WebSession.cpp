// The session is the page: it is there as long as the program runs. When the
// program ends, the page says so and offers to open it again.

#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"

namespace afx::backend {

namespace web {
void DeliverNextEvent();
}  // namespace web

namespace {

struct Loop {
    bool quit = false;
    int status = 0;
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

}  // namespace

bool StartSession(const char*, std::string&) {
    web::ProgramStarted();
    return true;
}

void EndSession() {
    web::ProgramEnded();
}

int RunEventLoop() {
    Loop& loop = TheLoop();
    while (!loop.quit) {
        web::DeliverNextEvent();
    }
    loop.quit = false;
    return loop.status;
}

void QuitEventLoop(int status) {
    TheLoop().quit = true;
    TheLoop().status = status;
}

}  // namespace afx::backend
