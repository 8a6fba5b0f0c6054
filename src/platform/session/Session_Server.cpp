#include "platform/session/Session_Server.h"

#include "platform/db/DbError.h"

namespace orv::session {

Session_Server::~Session_Server() { Close_Connection(); }

void Session_Server::Set_Settings_File(const QString& path) {
    settingsPath_ = path;
    const std::optional<Settings> read = Settings::Read(path, settingsError_);
    settings_ = read ? *read : Settings{};
}

void Session_Server::Open_Connection() {
    if (!settingsError_.isEmpty())
        throw orv::db::DbError(orv::db::ErrGeneric, settingsError_, QStringLiteral("Session_Server"));
    Open_Connection(settings_.db);
}

void Session_Server::Open_Connection(const orv::db::ConnectionOptions& options) {
    Close_Connection();
    conn_ = std::make_unique<orv::db::Connection>(options);
    orv::db::SetShared(conn_.get());
}

orv::db::Connection& Session_Server::Get_Connection() {
    if (!conn_)
        throw orv::db::DbError(orv::db::ErrGeneric, QStringLiteral("The database session is not open"),
                               QStringLiteral("Session_Server"));
    return *conn_;
}

void Session_Server::Close_Connection() {
    if (!conn_) return;
    if (orv::db::HasShared() && &orv::db::Shared() == conn_.get()) orv::db::SetShared(nullptr);
    conn_.reset();
}

} // namespace orv::session
