#pragma once

// Answers modal windows the moment they are shown, without polling: for
// sessions of thousands of prompts, and for runs that must not wait at all
// (fuzzing). A ModalScript suits a test that knows the order of its windows;
// an Answerer suits one where a prompt may or may not come.

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QEvent;
class QWidget;

namespace guitest {

class Answerer : public QObject {
public:
    using Step = std::function<void(QWidget* window)>;

    struct Prompt {
        QString text;
        QString title;
        int buttons = 0;
        QWidget* owner = nullptr;  // the window the box belongs to
    };

    // Listens to the application from now on; needs a QApplication.
    Answerer();
    ~Answerer() override;
    Answerer(const Answerer&) = delete;
    Answerer& operator=(const Answerer&) = delete;

    // Every message box is recorded and closed with its first button.
    const std::vector<Prompt>& Prompts() const { return m_prompts; }
    void ClearPrompts() { m_prompts.clear(); }

    // Each showing of a window (not a message box) with this title runs the
    // step once, from inside the window's modal loop. An empty step takes
    // the title's step away.
    void OnWindow(const QString& title, Step step);
    // How often a window with this title has been shown.
    int Shown(const QString& title) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Prompt> m_prompts;
    std::map<QString, Step> m_steps;
    std::map<QString, int> m_shown;
};

}  // namespace guitest
