// Writes a short clip for the video tests through GStreamer's own encoder:
// solid-coloured square frames (colours as 0xRRGGBBAA), `fps` frames a
// second, motion JPEG in AVI.
#pragma once

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ShellTestSupport
{
// False when the clip could not be written.
inline bool WriteTestClip(const std::string& path, const std::vector<uint32_t>& colours, int side, int fps)
{
    // GStreamer ignores repeated initialisation, so a test can write several clips.
    gst_init(nullptr, nullptr);
    // Raw buffers do not describe themselves, so the caps give format, size and rate, and
    // format=time makes the stamps count as times. The path is set as a property below, which
    // keeps its spaces or quotes away from the launch parser.
    const std::string description = "appsrc name=src format=time caps=video/x-raw,format=RGBA,width=" +
                                    std::to_string(side) + ",height=" + std::to_string(side) + ",framerate=" +
                                    std::to_string(fps) + "/1 ! videoconvert ! jpegenc quality=100 ! avimux ! filesink name=out";
    GstElement* pipeline = gst_parse_launch(description.c_str(), nullptr);
    if (pipeline == nullptr)
        return false;
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    g_object_set(out, "location", path.c_str(), nullptr);
    gst_object_unref(out);
    GstElement* src = gst_bin_get_by_name(GST_BIN(pipeline), "src");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    const size_t texels = size_t(side) * size_t(side);
    for (size_t frame = 0; frame < colours.size(); ++frame)
    {
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, texels * 4, nullptr);
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_WRITE);
        // Shifts of 24, 16, 8 and 0 take the bytes in RGBA order: 0x336699FF is stored as 33, 66,
        // 99, FF.
        for (size_t i = 0; i < texels; ++i)
            for (int c = 0; c < 4; ++c)
                map.data[i * 4 + c] = uint8_t(colours[frame] >> (24 - 8 * c));
        gst_buffer_unmap(buffer, &map);
        // Multiplying before dividing keeps rounding from adding up: frame 3 at 25 fps starts at
        // 120 ms.
        GST_BUFFER_PTS(buffer) = frame * GST_SECOND / fps;
        GST_BUFFER_DURATION(buffer) = GST_SECOND / fps;
        // The push takes ownership of the buffer, so it is not released here.
        gst_app_src_push_buffer(GST_APP_SRC(src), buffer);
    }
    gst_app_src_end_of_stream(GST_APP_SRC(src));
    GstBus* bus = gst_element_get_bus(pipeline);
    // The muxer finishes the file at end of stream, hence the wait. After ten seconds the message
    // is null, which counts as failure just as an error does.
    GstMessage* message = gst_bus_timed_pop_filtered(bus, 10 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ok = message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message != nullptr)
        gst_message_unref(message);
    gst_object_unref(bus);
    gst_object_unref(src);
    // A pipeline has to be back in the null state before its last reference goes.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return ok;
}
} // namespace ShellTestSupport
