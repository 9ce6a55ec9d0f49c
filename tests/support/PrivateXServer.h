#pragma once

#include <QProcess>
#include <QString>

// An X server of the test's own (Xvfb), on a display number the server picks, for what only a
// real display shows: window properties, the window manager's requests.
class PrivateXServer {
  public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N", or empty when the server did not start.
    QString display() const { return display_; }

  private:
    QProcess server_;
    QString display_;
};
