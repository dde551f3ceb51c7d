// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTest>
#include <cstring>

#include "singleinstance.h"

namespace {

// Each case pairs a user and a display with the expected name: colons, spaces and slashes become
// underscores, while dots and hyphens stay, so "localhost:10.0" gives
// "klangvik-anna-localhost_10.0".
TEST(SingleInstance, OneSocketPerUserAndDisplaySafeAsAFileName) {
    const struct {
        const char* user;
        const char* display;
        const char* name;
    } cases[] = {
        {"anna", ":0", "klangvik-anna-_0"},
        {"anna", ":1", "klangvik-anna-_1"},
        {"bo", ":0", "klangvik-bo-_0"},
        {"anna", "localhost:10.0", "klangvik-anna-localhost_10.0"},
        {"a b/c", "wayland-0", "klangvik-a_b_c-wayland-0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            SingleInstance::socketName(QString::fromUtf8(c.user), QString::fromUtf8(c.display)),
            QString::fromUtf8(c.name))
            << c.user << " " << c.display;
}

class SingleInstanceStarts : public ::testing::Test {
protected:
    // The process id keeps this name apart from that of any other test process running at the same
    // time.
    const QString name = QStringLiteral("klangvik-test-%1").arg(QCoreApplication::applicationPid());
    int asked = 0;

    // Removes any socket file left under the name, so the next test starts without one.
    ~SingleInstanceStarts() override { QLocalServer::removeServer(name); }

    bool askedOnce() {
        // Runs the event loop for up to five seconds until the first copy's callback has run
        // exactly once.
        return QTest::qWaitFor([this] { return asked == 1; }, 5000);
    }
};

TEST_F(SingleInstanceStarts, ASecondStartAsksTheFirstToTheFrontAndEnds) {
    const SingleInstance first([this] { ++asked; }, name);
    EXPECT_FALSE(first.handedOver());
    // This copy's callback must never run; only the copy that got there first is asked.
    const SingleInstance second([] { ADD_FAILURE() << "the second copy was asked"; }, name);
    EXPECT_TRUE(second.handedOver());
    EXPECT_TRUE(askedOnce());
    // And so does every later one.
    const SingleInstance third([] {}, name);
    EXPECT_TRUE(third.handedOver());
}

// A copy that crashed leaves its socket behind, where nobody listens.
TEST_F(SingleInstanceStarts, ASocketLeftByACrashedCopyDoesNotStopAStart) {
    const QByteArray path = QDir(QDir::tempPath()).filePath(name).toLocal8Bit();
    // A socket bound but never listened on, then closed, leaves its file with nobody behind it.
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address and the length minus one keep sun_path terminated even for a long path.
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(left);
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(path)));

    const SingleInstance first([this] { ++asked; }, name);
    EXPECT_FALSE(first.handedOver());
    // A later start handing over shows that the first copy took over the left path and listens on
    // it.
    EXPECT_TRUE(SingleInstance([] {}, name).handedOver());
    EXPECT_TRUE(askedOnce());
}

}  // namespace
