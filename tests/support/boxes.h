#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Answers the next modal message box by pressing the button with `buttonText`, and tells
// what the box said. Polls, because the box appears inside the code under test.
struct BoxAnswer {
    QString caption;
    QString text;
    Qt::WindowFlags flags;
    bool seen = false;
};

inline void answerNextBox(const QString& buttonText, BoxAnswer* seen = nullptr)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, *poll);
            return;
        }
        if (seen) {
            seen->caption = box->windowTitle();
            seen->text = box->text();
            seen->flags = box->windowFlags();
            seen->seen = true;
        }
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == buttonText) {
                b->click();
                return;
            }
        }
        box->done(0);
    };
    QTimer::singleShot(0, *poll);
}
