/*
 * Startup puts the current value before the given points and measures the curve; Apply turns an
 * eased share of that length into a place on it. The table of running lengths links the two, so
 * equal shares cover nearly equal distances even where the points are unevenly spaced.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace tikkel {

PathTween::PathTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                     std::vector<Vector2> points, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      resolution_(std::max(1, resolution)) {}

// At t = 0 the sum is p1 * 2 and at t = 1 it is p2 * 2, so the final half lands on the points
// themselves.
Vector2 PathTween::CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector2 PathTween::PointAt(float segmentPosition) const {
    const int segments = static_cast<int>(points_.size()) - 1;
    // Keeps the curve's end inside the last segment: with 3 points, 2.0 gives segment 1 at t = 1.
    const int i = std::clamp(static_cast<int>(segmentPosition), 0, segments - 1);
    const float t = segmentPosition - static_cast<float>(i);
    // The end points stand in for the neighbours they lack.
    const auto at = [&](int k) { return points_[static_cast<size_t>(std::clamp(k, 0, segments))]; };
    return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
}

bool PathTween::Startup() {
    points_.insert(points_.begin(), getter_());
    if (points_.size() < 2) return true;
    const int samples = resolution_ * (static_cast<int>(points_.size()) - 1);
    lengths_.assign(1, 0.0f);
    Vector2 previous = points_.front();
    for (int s = 1; s <= samples; ++s) {
        const Vector2 p = PointAt(static_cast<float>(s) / static_cast<float>(resolution_));
        lengths_.push_back(lengths_.back() + Vector2::Distance(previous, p));
        previous = p;
    }
    // `duration` holds a speed until here: a curve of 300 units at 100 a second takes 3 seconds.
    if (speedBased) {
        const double speed = duration;
        duration = speed > 0.0 ? lengths_.back() / speed : 0.0;
    }
    return true;
}

void PathTween::Apply(float position, int) {
    if (points_.size() < 2) return;
    if (position >= 1.0f) {
        setter_(points_.back());
        return;
    }
    // Find the sample where this share of the whole length is reached, then go between samples.
    const float wanted = std::max(0.0f, position) * lengths_.back();
    // With lengths 0, 1, 3 and 2 wanted, sample is 2 and within is 0.5. The minimum of 1 keeps
    // sample - 1 valid when 0 is wanted.
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
    const size_t sample = std::max<size_t>(1, static_cast<size_t>(it - lengths_.begin()));
    const float before = lengths_[sample - 1], after = lengths_[std::min(sample, lengths_.size() - 1)];
    const float within = after > before ? (wanted - before) / (after - before) : 0.0f;
    const float segmentPosition = (static_cast<float>(sample - 1) + within) / static_cast<float>(resolution_);
    setter_(PointAt(segmentPosition));
}

}  // namespace tikkel
