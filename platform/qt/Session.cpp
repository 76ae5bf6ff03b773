#include <QApplication>
#include <string>

#include "platform/Backend.h"
#include "platform/DesktopEntry.h"

namespace afx::backend {

struct GuiSession::Impl {
    // Qt is given the program's name and nothing else: the command line
    // belongs to the program, and it takes no options, Qt's included.
    std::string name;
    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> application;
};

GuiSession::GuiSession(const char* programPath) : m_impl(std::make_unique<Impl>()) {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    m_impl->name = programPath ? programPath : "orvelin";
    m_impl->argv[0] = m_impl->name.data();
    m_impl->application = std::make_unique<QApplication>(m_impl->argc, m_impl->argv);
    if (const char* desktopEntry = DesktopEntryName(); desktopEntry != nullptr) {
        QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntry));
    }
}

GuiSession::~GuiSession() = default;

int RunMessageLoop() {
    return QCoreApplication::instance() ? QApplication::exec() : 0;
}

}  // namespace afx::backend
