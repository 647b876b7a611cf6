// Whether the program lets D-Bus find the desktop's session bus, or asks
// for none where there is no bus to find.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "classlib/qt/platform.h"

namespace {

struct BusCase {
    const char* name;
    std::optional<std::string> address;  // DBUS_SESSION_BUS_ADDRESS before; unset when empty
    bool runtimeBusSocket;               // $XDG_RUNTIME_DIR/bus is a socket
    bool runtimeBusFile;                 // $XDG_RUNTIME_DIR/bus is a plain file
    std::optional<std::string> expected;
};

class SessionBus : public testing::TestWithParam<BusCase> {
protected:
    void SetUp() override {
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (address) savedAddress_ = address;
        if (runtime) savedRuntime_ = runtime;
        dir_ = std::filesystem::temp_directory_path() / ("wenderal-bus-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        Restore("DBUS_SESSION_BUS_ADDRESS", savedAddress_);
        Restore("XDG_RUNTIME_DIR", savedRuntime_);
        if (socket_ >= 0) close(socket_);
        std::filesystem::remove_all(dir_);
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    void MakeSocket(const std::filesystem::path& path) {
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.native().size(), sizeof(address.sun_path));
        path.native().copy(address.sun_path, path.native().size());
        ASSERT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }

    std::optional<std::string> savedAddress_, savedRuntime_;
    std::filesystem::path dir_;
    int socket_ = -1;
};

TEST_P(SessionBus, IsLeftToBeFoundOrNoneIsAskedFor) {
    const BusCase& c = GetParam();
    Restore("DBUS_SESSION_BUS_ADDRESS", c.address);
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    if (c.runtimeBusSocket) MakeSocket(dir_ / "bus");
    if (c.runtimeBusFile) std::ofstream(dir_ / "bus") << "not a socket";

    classlib_qt::platform::LeaveSessionBusAlone();

    const char* after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionBus,
                         testing::Values(BusCase{"AddressGiven", "unix:path=/run/user/1000/bus", false, false,
                                                 "unix:path=/run/user/1000/bus"},
                                         BusCase{"BusInRuntimeFolder", std::nullopt, true, false, std::nullopt},
                                         BusCase{"NoBus", std::nullopt, false, false, "disabled:"},
                                         BusCase{"EmptyAddressNoBus", "", false, false, "disabled:"},
                                         BusCase{"RuntimeBusNotASocket", std::nullopt, false, true, "disabled:"}),
                         [](const testing::TestParamInfo<BusCase>& test) { return test.param.name; });

}  // namespace
