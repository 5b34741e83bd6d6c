#include "display_transfer.h"

#include <QByteArray>
#include <QtGlobal>

namespace surface::qt {

void chooseDisplayTransfer()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}  // namespace surface::qt
