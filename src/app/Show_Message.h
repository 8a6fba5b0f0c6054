#pragma once
#include <QString>
#include <functional>

// The shared procedures of the shell tell the user things through this one
// function: a message box with an OK button and the given icon. Where the
// message goes is set once by the program (the message service) and by the
// tests, which record what would have been shown.
enum class Message_Icon { None, Critical, Question, Exclamation, Information };

void Show_Message(const QString& text, Message_Icon icon = Message_Icon::None);

using Message_Sink = std::function<void(const QString& text, Message_Icon icon)>;
// Sends every later Show_Message to the sink; an empty sink restores the
// default (the text is written to the program's log).
void Set_Message_Sink(Message_Sink sink);
