#include "render.h"

#include <memory>

#include "form_canvas.h"
#include "form_window.h"

namespace surface::qt {

QImage renderClientArea(Form& form, qreal dpr)
{
    // A form without a window of the view gets a canvas of its own for the picture.
    std::unique_ptr<FormCanvas> own;
    FormCanvas* canvas = nullptr;
    if (FormWindow* window = FormWindow::of(form)) {
        canvas = window->canvas();
    } else {
        own = std::make_unique<FormCanvas>(form, form.runtime());
        canvas = own.get();
    }
    QImage image(canvas->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    canvas->renderInto(image);
    return image;
}

}  // namespace surface::qt
