#pragma once
#include <cstdint>
#include <variant>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;

enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Miter, Bevel };
enum class GradientType { Linear, Radial };

struct GradientStop {
    double ratio;  // 0..1
    std::uint32_t color;
    double alpha = 1;
};

// A vector drawing as a list of commands, replayed by the renderer and hit tests.
// A fill closes and paints its path when the next fill starts, at endFill or at the
// end; lines are stroked with the style current when they were drawn.
class Graphics {
public:
    struct LineStyle {
        double width = 0;  // 0: no line
        std::uint32_t color = 0;
        double alpha = 1;
        CapsStyle caps = CapsStyle::Round;
        JointStyle joints = JointStyle::Round;
    };
    struct SolidFill {
        std::uint32_t color;
        double alpha;
    };
    struct GradientFill {
        GradientType type;
        std::vector<GradientStop> stops;
        // Linear: from (x0,y0) to (x1,y1). Radial: centre (x0,y0) radius r, focus (x1,y1).
        double x0, y0, x1, y1, r;
    };
    struct BeginFill {
        std::variant<SolidFill, GradientFill> fill;
    };
    struct EndFill {};
    struct SetLine {
        LineStyle style;
    };
    struct MoveTo {
        double x, y;
    };
    struct LineTo {
        double x, y;
    };
    struct CurveTo {  // quadratic
        double cx, cy, x, y;
    };
    struct CubicTo {
        double c1x, c1y, c2x, c2y, x, y;
    };
    struct ClosePath {};
    using Command = std::variant<BeginFill, EndFill, SetLine, MoveTo, LineTo, CurveTo, CubicTo, ClosePath>;

    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}

    // Drops every command and the line style.
    void clear();
    void lineStyle(double width, std::uint32_t color = 0, double alpha = 1, CapsStyle caps = CapsStyle::Round,
                   JointStyle joints = JointStyle::Round);
    void noLine() { lineStyle(0); }
    void beginFill(std::uint32_t color, double alpha = 1);
    void beginLinearGradient(std::vector<GradientStop> stops, double x0, double y0, double x1, double y1);
    void beginRadialGradient(std::vector<GradientStop> stops, double cx, double cy, double r, double fx, double fy);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void closePath();
    void drawRect(double x, double y, double w, double h);
    // Corner ellipse of ew x eh, as the classic API.
    void drawRoundRect(double x, double y, double w, double h, double ew, double eh = -1);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);
    void drawPolygon(const std::vector<Point>& pts);

    const std::vector<Command>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }
    // Local bounds of fills and strokes.
    Rect bounds() const;
    // Inside a fill or on a stroke.
    bool hit(Point p) const;

private:
    void push(Command c);
    DisplayObject* owner_;
    std::vector<Command> commands_;
    bool hasLine_ = false;
    mutable bool boundsValid_ = false;
    mutable Rect bounds_;
};

}  // namespace rt
