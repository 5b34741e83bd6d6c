#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace surface::qt {

// One help viewer for each clock. The first viewer started for a clock takes
// a name made from the clock's process id in the abstract socket namespace:
// the kernel gives a name to one socket at a time, and takes it back when
// the process holding it ends, so a viewer that died leaves nothing stale
// behind and two viewers started at once cannot both hold it. A later viewer
// finds the name taken, hands its request to the holder over the socket and
// ends, and the holder raises its window. The kernel tells each side who the
// other is; a socket of another user is neither served nor handed a request.
class HelpInstance : public QObject {
public:
    explicit HelpInstance(pid_t clock);
    ~HelpInstance() override;
    HelpInstance(const HelpInstance&) = delete;
    HelpInstance& operator=(const HelpInstance&) = delete;

    // True when a viewer of this user already serves the clock and took the
    // request for `file`: this one has nothing to do. Otherwise this viewer
    // holds the name, when it could take it, and serves later requests.
    bool handedOver(const QString& file);

    // From the event loop on: `request` gets the document each later viewer asks for.
    void serve(std::function<void(const QString&)> request);

    // Requests are a bare document name and a line end; longer ones are dropped.
    static constexpr int MaxRequestBytes = 256;

private:
    void accept();

    QByteArray name_;
    int listening_ = -1;
    std::function<void(const QString&)> request_;
};

}  // namespace surface::qt
