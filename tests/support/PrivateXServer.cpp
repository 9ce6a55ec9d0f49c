/*
 * Starts Xvfb with "-displayfd 1", so the server writes its chosen display number to its standard
 * output. The number is read and kept as ":N". The server is terminated when the object goes.
 */
#include "PrivateXServer.h"

PrivateXServer::PrivateXServer() {
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    // The server writes its display number once it accepts connections.
    QByteArray number;
    // The loop reads until a newline arrives, waiting up to 30 s each time. A server that fails or
    // stays silent ends the loop without a newline and leaves display_ empty. An output of "99\n"
    // gives ":99".
    while (!number.contains('\n') && server_.waitForReadyRead(30000))
        number += server_.readAllStandardOutput();
    if (number.contains('\n'))
        display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

PrivateXServer::~PrivateXServer() {
    // After terminate, the destructor waits up to 10 s for the server to exit.
    server_.terminate();
    server_.waitForFinished(10000);
}
