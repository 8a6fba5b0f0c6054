/*
 * Hands each message to the sink that was set, or without one logs its text as a warning, dropping
 * the icon.
 */
#include "app/Show_Message.h"

#include <QDebug>

namespace {
Message_Sink& Sink() {
    static Message_Sink sink;
    return sink;
}
} // namespace

void Show_Message(const QString& text, Message_Icon icon) {
    if (Sink()) {
        Sink()(text, icon);
        return;
    }
    qWarning().noquote() << text;
}

void Set_Message_Sink(Message_Sink sink) { Sink() = std::move(sink); }
