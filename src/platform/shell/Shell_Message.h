#pragma once
#include <QString>
#include <functional>

// How the report, printing and help layer tells the user about an error
// ("Error : " followed by the description). The program's message service
// takes it over with Set_Message_Sink; until then a plain message box with
// an OK button shows it.
namespace orv::shell {

using Message_Sink = std::function<void(const QString& text)>;
// An empty sink restores the plain message box.
void Set_Message_Sink(Message_Sink sink);
void Show_Message(const QString& text);

} // namespace orv::shell
