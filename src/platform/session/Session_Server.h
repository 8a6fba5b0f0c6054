#pragma once
#include "platform/db/Connection.h"
#include "platform/session/Settings.h"

#include <memory>

namespace orv::session {

// The session component: reads the settings file, opens the one database
// connection of the process and hands it out.
class Session_Server {
public:
    Session_Server() = default;
    ~Session_Server();

    void Set_Settings_File(const QString& path);
    QString Settings_File() const { return settingsPath_; }
    const Settings& Current_Settings() const { return settings_; }

    // Opens the connection the settings file names; throws orv::db::DbError.
    void Open_Connection();
    // Opens a connection with explicit options (tests and tools).
    void Open_Connection(const orv::db::ConnectionOptions& options);
    orv::db::Connection& Get_Connection();
    bool Is_Open() const { return conn_ != nullptr; }
    void Close_Connection();

private:
    QString settingsPath_;
    Settings settings_ = Settings::Defaults();
    std::unique_ptr<orv::db::Connection> conn_;
};

} // namespace orv::session
