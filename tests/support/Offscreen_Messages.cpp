/*
 * Puts a filter before Qt's message handler that swallows one kind of warning and passes the rest
 * on.
 */
#include "support/Offscreen_Messages.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

namespace orv::test {

namespace {

QtMessageHandler g_next = nullptr;

void Drop_Limit(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support "))) return;
    if (g_next) g_next(type, context, message);
}

} // namespace

void Drop_Offscreen_Limits() {
    // A second install would return Drop_Limit itself as g_next, and it would call itself
    // endlessly.
    if (QGuiApplication::platformName() != QLatin1String("offscreen") || g_next) return;
    g_next = qInstallMessageHandler(Drop_Limit);
}

} // namespace orv::test
