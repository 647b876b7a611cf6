/*
 * Turns rows of 8-bit samples into a complete JPEG held in memory, through one libjpeg compressor
 * per call. The shorter EncodeJpeg only fills a Coding and hands over to the longer one, which
 * does all the work. Settings follow libjpeg's order: the input description, then the defaults
 * derived from it, then the changes to those defaults, and last the rows. The helpers translate
 * the header's types into the library's.
 */
#include "jpeg.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace portraits {

namespace {

J_COLOR_SPACE LibrarySpace(ColourSpace space) {
    switch (space) {
    case ColourSpace::Grey:
        return JCS_GRAYSCALE;
    case ColourSpace::Cmyk:
        return JCS_CMYK;
    case ColourSpace::Rgb:
        break;
    }
    return JCS_RGB;
}

std::vector<jpeg_scan_info> LibraryScans(const std::vector<Scan>& scans) {
    // An empty list gives an empty script, which leaves whatever progression the caller has
    // already chosen in place.
    std::vector<jpeg_scan_info> out;
    for (const Scan& scan : scans) {
        jpeg_scan_info info{};
        info.comps_in_scan = static_cast<int>(scan.components.size());
        for (std::size_t i = 0; i < scan.components.size() && i < MAX_COMPS_IN_SCAN; ++i)
            info.component_index[i] = scan.components[i];
        info.Ss = scan.ss;
        info.Se = scan.se;
        info.Ah = scan.ah;
        info.Al = scan.al;
        out.push_back(info);
    }
    return out;
}

}  // namespace

std::vector<unsigned char> EncodeJpeg(const std::vector<unsigned char>& samples, int width, int height,
                                      const Coding& coding) {
    const int components = Components(coding.space);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The library's standard error handler prints its message and exits the process, so an
    // encoding error does not come back to the caller.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = LibrarySpace(coding.space);
    // The defaults depend on in_color_space, so that is set first; every later setting would be
    // overwritten if this call came after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, coding.quality, TRUE);
    // The exact integer transform: the same bytes from every build of the
    // library. The markers and the density stay as jpeg_set_defaults chose
    // them: JFIF for RGB and grey, Adobe for CMYK.
    info.dct_method = JDCT_ISLOW;
    if (coding.progressive) jpeg_simple_progression(&info);
    // libjpeg reads the scans while it compresses: they live until the end.
    const std::vector<jpeg_scan_info> scans = LibraryScans(coding.scans);
    // A script given by the caller replaces the one jpeg_simple_progression may have just
    // installed.
    if (!scans.empty()) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    info.arith_code = coding.arithmetic ? TRUE : FALSE;
    info.optimize_coding = coding.optimize ? TRUE : FALSE;
    info.restart_in_rows = static_cast<int>(coding.restartRows);
    // Sampling factors of 1 for every component keep chroma at full resolution; the defaults give
    // luma 2x2 for YCbCr.
    if (coding.fullChroma) {
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    const auto stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(components);
    while (info.next_scanline < info.image_height) {
        // The row pointer goes straight into the samples, so they must hold width * height *
        // components bytes. The cast only satisfies the library's type, as the compressor reads
        // the row.
        JSAMPROW row = const_cast<unsigned char*>(samples.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and size are final only after jpeg_finish_compress. The buffer was allocated by
    // the library but belongs to the caller, and destroying the compressor does not release it,
    // hence the free below.
    std::vector<unsigned char> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

std::vector<unsigned char> EncodeJpeg(const std::vector<unsigned char>& samples, int width, int height, int quality,
                                      int components) {
    Coding coding;
    coding.space = components == 1 ? ColourSpace::Grey : ColourSpace::Rgb;
    coding.quality = quality;
    return EncodeJpeg(samples, width, height, coding);
}

}  // namespace portraits
