#include "tests/unit/support.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include <jpeglib.h>

namespace testing_support {

std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::function<Rgb(int, int)>& pixel,
                                     int quality) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb c = pixel(x, y);
            row[static_cast<std::size_t>(x) * 3] = c.r;
            row[static_cast<std::size_t>(x) * 3 + 1] = c.g;
            row[static_cast<std::size_t>(x) * 3 + 2] = c.b;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
    return out;
}

QImage GrabClient(const TForm& form) {
    QWidget* client = ClientOf(form);
    return client->grab(QRect(QPoint(0, 0), client->size())).toImage().convertToFormat(QImage::Format_RGB32);
}

int ShowModalAndThen(TForm& form, const std::function<void()>& whileShown) {
    QTimer::singleShot(0, [&form, whileShown] {
        whileShown();
        form.Window()->close();  // as the window manager's close request does
    });
    return form.ShowModal();
}

void ProcessEvents() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace testing_support
