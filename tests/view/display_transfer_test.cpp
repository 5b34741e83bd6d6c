#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "surface/qt/process/display_transfer.h"

namespace view_tests {
namespace {

using surface::qt::DisplaySendBufferBytes;
using surface::qt::widenSendBuffer;

// The picture of a disc 187 by 200 pixels that takes a new colour: what the
// largest face sends each second.
constexpr std::size_t DiscPictureBytes = 187 * 200 * 4;

// Both ends of a local stream connection, non-blocking as a display
// connection is; nobody reads the far end.
class SocketPair {
public:
    SocketPair()
    {
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends_.data()) != 0) return;
        for (const int end : ends_) fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    ~SocketPair()
    {
        for (const int end : ends_)
            if (end >= 0) close(end);
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    int near() const { return ends_[0]; }

    int sendBuffer() const
    {
        int size = 0;
        socklen_t length = sizeof size;
        return getsockopt(near(), SOL_SOCKET, SO_SNDBUF, &size, &length) == 0 ? size : -1;
    }

    // Writes `bytes` as one request and tells whether the whole of it was taken.
    bool writeWhole(std::size_t bytes) const
    {
        const std::vector<char> data(bytes, '\x5a');
        return write(near(), data.data(), data.size()) == static_cast<ssize_t>(data.size());
    }

    // Whether the connection takes more at once, as the next requests need.
    bool writable() const
    {
        pollfd p{near(), POLLOUT, 0};
        return poll(&p, 1, 0) == 1 && (p.revents & POLLOUT);
    }

private:
    std::array<int, 2> ends_{-1, -1};
};

TEST(DisplayTransferTest, WidensASmallBufferAndKeepsALargeOne)
{
    struct Case {
        const char* what;
        int before;  // 0: the system's default
        int asked;
    };
    const Case cases[] = {
        {"a default buffer is widened", 0, DisplaySendBufferBytes},
        {"a small buffer is widened", 8192, 65536},
        {"a buffer already larger is kept", 131072, 8192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SocketPair pair;
        ASSERT_GE(pair.near(), 0);
        if (c.before) setsockopt(pair.near(), SOL_SOCKET, SO_SNDBUF, &c.before, sizeof c.before);
        const int before = pair.sendBuffer();
        const int after = widenSendBuffer(pair.near(), c.asked);
        EXPECT_EQ(after, pair.sendBuffer());
        if (before >= c.asked) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_GT(after, before);
        }
    }
}

TEST(DisplayTransferTest, NoSocketReportsAnError)
{
    EXPECT_EQ(widenSendBuffer(-1, DisplaySendBufferBytes), -1);
}

// The fault the wider buffer mends: after a disc's picture the connection is
// not writable until the server has read most of it, so the requests that
// follow wait, and the program sleeps and wakes a second time.
TEST(DisplayTransferTest, ADiscPictureLeavesTheWidenedConnectionWritable)
{
    SocketPair narrow;
    ASSERT_TRUE(narrow.writeWhole(DiscPictureBytes));
    const bool narrowWaits = !narrow.writable();

    SocketPair wide;
    if (widenSendBuffer(wide.near(), DisplaySendBufferBytes) < DisplaySendBufferBytes)
        GTEST_SKIP() << "the kernel caps send buffers below " << DisplaySendBufferBytes << " bytes";
    ASSERT_TRUE(wide.writeWhole(DiscPictureBytes));
    EXPECT_TRUE(wide.writable());
    EXPECT_TRUE(narrowWaits) << "the default buffer already takes a disc's picture at once";
}

}  // namespace
}  // namespace view_tests
