/*
 * Settles how pictures travel to an X11 server, in two steps around the connection: an environment
 * variable set before it, and a larger socket buffer after it.
 */
#include "display_transfer.h"

#include <sys/socket.h>
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

namespace surface::qt {
namespace {
int sendBufferSize(int socket)
{
    int size = 0;
    socklen_t length = sizeof size;
    if (getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, &length) != 0) return -1;
    return size;
}
}  // namespace

void chooseDisplayTransfer()
{
    // A variable set to an empty value also counts as set and is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

int widenSendBuffer(int socket, int bytes)
{
    const int current = sendBufferSize(socket);
    if (current < 0 || current >= bytes) return current;
    // A failure leaves the buffer as it was, which still works, only slower.
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
    // Read back rather than assumed, since the kernel may grant a size other than the one asked
    // for.
    return sendBufferSize(socket);
}

void widenDisplaySendBuffer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;  // Wayland, offscreen
    widenSendBuffer(xcb_get_file_descriptor(x11->connection()), DisplaySendBufferBytes);
}

}  // namespace surface::qt
