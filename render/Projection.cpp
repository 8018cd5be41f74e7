/*
 * ComputeView turns a request into the tilt, scales and offsets of a perspective view once per
 * view, and ProjectPoint uses them to map every model point into window pixels.
 */
#include "render/Projection.h"

#include <algorithm>
#include <cmath>

namespace orbivane {

namespace {

// A pixel coordinate within what a 32-bit integer holds, whatever the arithmetic gave.
int toPixel(double value)
{
    // Keeps the cast inside int: values past 2^30 are clamped, and NaN, as from a zero perspective
    // divisor, becomes 0.
    constexpr double limit = 1 << 30;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

} // namespace

Point ProjectPoint(const ModelPoint& p, const View& v)
{
    // The point is rotated about the near edge by the tilt: a is its distance along the line of
    // sight, b its height on the picture.
    const double depth = v.ModelDepth - p.y;
    const double a = depth * v.CosTilt - v.SinTilt * p.z;
    const double b = depth * v.SinTilt + p.z * v.CosTilt;
    // A point at a = 0 keeps its size; farther points shrink toward the middle.
    const double perspective = v.ViewDistance / (a + v.ViewDistance);
    const double vertical = (b - v.ModelDepth / 2) * perspective + v.ModelDepth / 2;
    const double horizontal = (p.x - v.ModelWidth / 2) * perspective + v.ModelWidth / 2 + v.OffsetX;
    // Pixel y grows downward, so the vertical offset is subtracted from the area's bottom.
    return {v.AreaLeft + toPixel(std::floor(horizontal * v.ScaleX)), v.AreaBottom - toPixel(std::floor(vertical * v.ScaleY))};
}

View ComputeView(const ViewRequest& r)
{
    View view;
    // atan(1)/45 is pi/180, turning degrees into radians.
    const double angle = r.depthAngleDeg * (std::atan(1.0) / 45);
    view.SinTilt = std::sin(angle);
    view.CosTilt = std::cos(angle);
    view.ModelWidth = r.modelWidth;
    view.ModelDepth = r.modelDepth;
    // Keeping hedges only below the width also keeps w - h positive in the scales below.
    view.HedgesDrawable = r.hedgeHeight < view.ModelWidth;
    view.HedgeHeight = view.HedgesDrawable ? r.hedgeHeight : 0.0;

    const double h = view.HedgeHeight;
    const double w = view.ModelWidth;
    const double wpx = r.geometry.areaWidth();
    const double hpx = r.geometry.areaHeight();
    // Width 20 and height 4 give 400/16 = 25 units across and OffsetX = 2.5, so the widest spread
    // of -2.5 to 22.5 fills the area.
    view.ScaleX = (wpx - 1) / (w * w / (w - h));
    view.OffsetX = (h / (w - h)) * (w / 2);
    // The diagonal of depth and hedge height spans the area's pixel height.
    view.ScaleY = (hpx - 1) / std::sqrt(view.ModelDepth * view.ModelDepth + h * h);
    view.ViewDistance = view.ModelDepth > view.ModelWidth ? view.ModelDepth : view.ModelWidth;
    view.AreaLeft = r.geometry.areaLeft();
    view.AreaBottom = r.geometry.areaBottom();
    return view;
}

} // namespace orbivane
