#include "program.h"

#include "msgbox.h"
#include "screens.h"

#include <QCoreApplication>

#include <cstdio>

PlatformFailure::PlatformFailure(const QString& message)
    : std::runtime_error(message.toStdString()), text(message)
{
}

namespace Program {

namespace {

bool ended = false;
int status = 0;

std::function<void(int)>& exitAction()
{
    static std::function<void(int)> action = [](int code) { QCoreApplication::exit(code); };
    return action;
}

void fail(const PlatformFailure& failure)
{
    const QString line = QStringLiteral("Er is een fout opgetreden en het programma stopt.\n\n%1").arg(failure.message());
    std::fprintf(stderr, "tonivers2: %s\n", qPrintable(failure.message()));
    std::fflush(stderr);
    MsgBox::ok(line);
    end(1);
}

} // namespace

void dispatch(const std::function<void()>& handler)
{
    if (ended)
        return;
    try {
        handler();
    } catch (const PlatformFailure& failure) {
        fail(failure);
    }
}

void end(int exitCode)
{
    if (ended)
        return;
    ended = true;
    status = exitCode;
    Screens::unloadAll();
    exitAction()(exitCode);
}

bool hasEnded()
{
    return ended;
}

int exitCode()
{
    return status;
}

void setExitAction(std::function<void(int)> action)
{
    exitAction() = std::move(action);
}

void reset()
{
    ended = false;
    status = 0;
}

} // namespace Program
