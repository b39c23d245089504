// The stability run against the worked examples: the road-load classes, the
// Coulomb thrust of both load cases, sliding, overturning and base pressure,
// the result-box texts, the run state a run leaves, every stop, and garbage
// in every input box.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/calculation_stopped.h"
#include "common/number_text.h"
#include "common/testing/garbage_texts.h"
#include "common/testing/stop_reason.h"
#include "retaining_wall/retaining_wall_check.h"
#include "retaining_wall/retaining_wall_report.h"
#include "retaining_wall/tests/design_form.h"

namespace retaining_wall {
namespace {

using walls::testing::ContainsNanOrInf;

using walls::MapForm;
using Edits = BoxTexts;
using Writes = std::vector<std::string>;

constexpr int Class4 = 4;  // "汽20,挂100"

const Edits& WorkedExample = WorkedExampleTexts();

MapForm FormWith(const Edits& edits, const Edits& more = {}) { return DesignFormWith(edits, more); }

// A value checked to the digits the worked example prints: within half a unit
// of the last printed digit.
void ExpectPrinted(double actual, std::string_view printed, std::string_view what) {
    const std::size_t point = printed.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    EXPECT_NEAR(actual, std::strtod(std::string(printed).c_str(), nullptr), 0.5 * std::pow(10.0, -decimals)) << what;
}

struct Printed {
    const char* name;
    double actual;
    const char* printed;
};

void ExpectAll(const std::vector<Printed>& values) {
    for (const Printed& v : values) ExpectPrinted(v.actual, v.printed, v.name);
}

// The number of a coefficient; a test failure when the wall cannot slide
// (overturn) or no run has set it.
double Number(const SafetyCoefficient& c) {
    if (!c.number) {
        ADD_FAILURE() << "the coefficient has no number";
        return std::nan("");
    }
    return *c.number;
}

double Number(const std::optional<SafetyCoefficient>& c) {
    if (!c) {
        ADD_FAILURE() << "no run has set the coefficient";
        return std::nan("");
    }
    return Number(*c);
}

// A double as a text that reads back to the same double.
std::string Exact(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The reason of a run's stop, or a test failure when it runs through.
std::string StopReason(MapForm& form, int loadClass, StabilityRunState& state) {
    return walls::testing::StopReason([&] { RunCheck(form, loadClass, state); }, "the run went to its end");
}

// ---------------------------------------------------------------------------
// Road-load classes

TEST(LoadClasses, APickSetsTheClassOfItsItemAndNothingElseDoes) {
    struct Case {
        std::string_view shown;
        int before;
        int after;
    };
    const Case cases[] = {
        {"墙顶无荷载", 0, 1},   {"汽10,履带50", 0, 2}, {"汽15,挂80", 4, 3}, {"汽20,挂100", 0, 4},
        {"汽超20,挂120", 2, 5}, {"汽20,挂100", 4, 4},  {"", 4, 4},          {"汽20，挂100", 3, 3},
        {" 汽20,挂100", 3, 3},  {"汽20,挂100 ", 3, 3}, {"汽20,挂10", 0, 0}, {"4", 2, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectLoadClass(c.shown, c.before), c.after) << c.shown;
}

TEST(LoadClasses, SpreadHeightsAndDistancesOfTheWorkedExample) {
    // Unbounded wall segment: the spread lengths as they come out.
    const RoadLoadCaseValues open = RoadLoadCases(Class4, 7.56, 2, 18, 100);
    ExpectAll({{"Lb1", open.Lb1, "12.2701"}, {"Lb2", open.Lb2, "13.2701"}});
    EXPECT_EQ(open.G1, 109.09);
    EXPECT_EQ(open.L01, 5.6);
    EXPECT_EQ(open.G2, 312.5);
    EXPECT_EQ(open.L02, 6.6);

    // A 10 m segment caps both.
    const RoadLoadCaseValues v = RoadLoadCases(Class4, 7.56, 2, 18, 10);
    EXPECT_EQ(v.Lb1, 10);
    EXPECT_EQ(v.Lb2, 10);
    ExpectAll({{"h01", v.h01, "0.606056"}, {"h02", v.h02, "1.73611"}});
    EXPECT_EQ(v.d1, 0.5);
    EXPECT_EQ(v.d2, 1.0);
}

TEST(LoadClasses, NoClassAndNoLoadGiveNoEquivalentHeight) {
    for (int loadClass : {0, 1}) {
        const RoadLoadCaseValues v = RoadLoadCases(loadClass, 7.56, 2, 18, 10);
        EXPECT_EQ(v.h01, 0) << loadClass;
        EXPECT_EQ(v.h02, 0) << loadClass;
        // The spread lengths still follow from the class's zero strip length.
        EXPECT_EQ(v.Lb1, 0.577 * (7.56 + 2 * 2.0)) << loadClass;
    }
}

TEST(LoadClasses, EveryClassOfTheTable) {
    struct Row {
        int loadClass;
        double G1, L01, G2, L02;
    };
    const Row rows[] = {
        {2, 65.22, 4.2, 156.25, 4.5}, {3, 72.72, 4.2, 250, 6.6}, {4, 109.09, 5.6, 312.5, 6.6}, {5, 200, 13, 375, 6.6}};
    for (const Row& r : rows) {
        // A long segment: nothing is capped, h0 = G/R/Lb.
        const RoadLoadCaseValues v = RoadLoadCases(r.loadClass, 7.56, 2, 18, 1000);
        EXPECT_EQ(v.Lb1, r.L01 + 0.577 * (7.56 + 2 * 2.0)) << r.loadClass;
        EXPECT_EQ(v.Lb2, r.L02 + 0.577 * (7.56 + 2 * 2.0)) << r.loadClass;
        EXPECT_EQ(v.h01, r.G1 / 18 / v.Lb1) << r.loadClass;
        EXPECT_EQ(v.h02, r.G2 / 18 / v.Lb2) << r.loadClass;
    }
    EXPECT_THROW(RoadLoadCases(6, 7.56, 2, 18, 10), std::out_of_range);
}

TEST(LoadClasses, TheTruckStripStartsAtTheWallTopWithoutAnEmbankment) {
    EXPECT_EQ(RoadLoadCases(Class4, 6.8, 0, 18, 10).d1, 0);
    EXPECT_EQ(RoadLoadCases(Class4, 6.8, -1, 18, 10).d1, 0.5);
    EXPECT_EQ(RoadLoadCases(Class4, 6.8, 1e-9, 18, 10).d1, 0.5);
    EXPECT_EQ(RoadLoadCases(Class4, 6.8, 0, 18, 10).d2, 1.0);

    // In a run, A1 = 0 also gives C1 = 0.
    MapForm form = FormWith(WorkedExample, {{"txta1", "0"}});
    StabilityRunState state;
    const StabilityRun run = RunCheck(form, Class4, state);
    EXPECT_EQ(run.C1, 0);
    EXPECT_EQ(run.road.d1, 0);
}

TEST(LoadClasses, ASpreadLengthIsCappedOnlyWhenLongerThanTheSegment) {
    const double Lb = 5.6 + 0.577 * (7.56 + 2 * 2.0);
    EXPECT_EQ(RoadLoadCases(Class4, 7.56, 2, 18, Lb).Lb1, Lb);
    EXPECT_EQ(RoadLoadCases(Class4, 7.56, 2, 18, std::nextafter(Lb, 0.0)).Lb1, std::nextafter(Lb, 0.0));
    EXPECT_EQ(RoadLoadCases(Class4, 7.56, 2, 18, std::nextafter(Lb, 100.0)).Lb1, Lb);
    // A negative segment caps the spread below 0: the heights come out negative.
    EXPECT_LT(RoadLoadCases(Class4, 7.56, 2, 18, -10).h01, 0);
}

// ---------------------------------------------------------------------------
// Coulomb thrust

TEST(EarthThrustOfBothCases, WorkedExample) {
    MapForm form = FormWith(WorkedExample);
    StabilityRunState state;
    const StabilityRun r = RunCheck(form, Class4, state);

    ExpectAll({{"B2", r.B2, "3.8"},
               {"H1", r.H1, "7.56"},
               {"C1", r.C1, "3"},
               {"alpha", r.alpha, "0.244979"},
               {"psi", r.psi, "1.16128"},
               {"h01", r.road.h01, "0.606056"},
               {"h02", r.road.h02, "1.73611"}});
    EXPECT_EQ(r.road.d1, 0.5);
    EXPECT_EQ(r.road.d2, 1.0);

    const EarthThrust& c1 = r.case1;
    ExpectAll({{"A1", c1.A, "-0.134946"},
               {"Sq1", c1.Sq, "2.84503"},
               {"theta1", c1.theta, "0.496066"},
               {"reach1", c1.reachLeft, "8.97393"},
               {"right1", c1.reachRight, "5.5"},
               {"h1_1", c1.h1, "0.631947"},
               {"h3_1", c1.h3, "2.42363"},
               {"h4_1", c1.h4, "4.50442"},
               {"K_1", c1.K, "0.355322"},
               {"K1_1", c1.K1, "1.53982"},
               {"E1", c1.E, "281.435"},
               {"Zy1", c1.Zy, "2.70324"},
               {"Zx1", c1.Zx, "3.21419"},
               {"EX1", *state.EX1, "239.869"},
               {"EY1", *state.EY1, "147.201"}});
    EXPECT_TRUE(c1.reachesLoad);

    const EarthThrust& c2 = r.case2;
    ExpectAll({{"A2", c2.A, "-0.0684015"},
               {"Sq2", c2.Sq, "2.88835"},
               {"theta2", c2.theta, "0.528960"},
               {"reach2", c2.reachLeft, "9.38802"},
               {"right2", c2.reachRight, "6"},
               {"h1_2", c2.h1, "1.19829"},
               {"h3_2", c2.h3, "2.19402"},
               {"h4_2", c2.h4, "4.16768"},
               {"K_2", c2.K, "0.351125"},
               {"K1_2", c2.K1, "1.70552"},
               {"E2", c2.E, "308.039"},
               {"Zy2", c2.Zy, "2.65218"},
               {"Zx2", c2.Zx, "3.22696"},
               {"EX2", *state.EX2, "262.544"},
               {"EY2", *state.EY2, "161.116"}});
    EXPECT_TRUE(c2.reachesLoad);
    EXPECT_EQ(*state.E1, c1.E);
    EXPECT_EQ(*state.E2, c2.E);
}

TEST(EarthThrustOfBothCases, NoLoadGivesTheSameThrustInBothCases) {
    for (int loadClass : {0, 1}) {
        MapForm form = FormWith(WorkedExample);
        StabilityRunState state;
        const StabilityRun r = RunCheck(form, loadClass, state);
        for (const EarthThrust* c : {&r.case1, &r.case2}) {
            ExpectAll({{"E", c->E, "264.242"}, {"Zx", c->Zx, "3.20955"}, {"Zy", c->Zy, "2.72182"}});
        }
    }
}

// The wedge of the worked example with H1, B2 and the angles as a run forms them.
EarthPressureInput WorkedWedge() {
    EarthPressureInput in;
    in.H = 6;
    in.M = 0.05;
    in.B1 = 1.2;
    in.T1 = 0.5;
    in.T2 = 0.3;
    in.hd = 0.8;
    in.N1 = 5;
    in.B2 = 6 * (0.05 + 0.25) + 0.5 + 0.3 + 1.2;
    in.H1 = 6 + 0.8 + in.B2 / 5;
    in.A1 = 2;
    in.C1 = 2 * 1.5;
    in.alpha = std::atan(0.25);
    in.phi = 35 * Pi / 180;
    in.psi = in.phi + in.alpha + 17.5 * Pi / 180;
    in.R = 18;
    return in;
}

TEST(EarthThrustOfBothCases, AFlatBackfillAnglePastAQuarterTurnTakesTheMinusSign) {
    EarthPressureInput in = WorkedWedge();
    const double phi = 40 * Pi / 180, delta = 40 * Pi / 180;
    in.phi = phi;
    in.psi = phi + in.alpha + delta;
    ASSERT_GT(in.psi, Pi / 2);
    const EarthThrust t = EarthPressure(in, 0.606056, 0.5);
    EXPECT_EQ(t.theta, std::atan(-std::tan(in.psi) - t.Sq));
    EXPECT_NE(t.theta, std::atan(-std::tan(in.psi) + t.Sq));
}

TEST(EarthThrustOfBothCases, APlaneThatMeetsTheStripEdgeExactlyMissesTheLoad) {
    // B2 moves the left side of the reach test and nothing else of the wedge:
    // find the base width at which both sides are the same number.
    EarthPressureInput in = WorkedWedge();
    const EarthThrust first = EarthPressure(in, 0.606056, 0.5);
    in.B2 = first.reachRight - (in.H1 + in.A1) * std::tan(first.theta);
    bool equal = false;
    for (int step = 0; step < 64 && !equal; ++step) {
        const EarthThrust t = EarthPressure(in, 0.606056, 0.5);
        if (t.reachLeft == t.reachRight) {
            equal = true;
            EXPECT_FALSE(t.reachesLoad);
            EXPECT_EQ(t.h1, 0);
            // The next base width up reaches it.
            EarthPressureInput wider = in;
            while (EarthPressure(wider, 0.606056, 0.5).reachLeft == t.reachRight) {
                wider.B2 = std::nextafter(wider.B2, 100.0);
            }
            EXPECT_TRUE(EarthPressure(wider, 0.606056, 0.5).reachesLoad);
        } else {
            in.B2 = std::nextafter(in.B2, t.reachLeft < t.reachRight ? 100.0 : -100.0);
        }
    }
    ASSERT_TRUE(equal) << "no base width puts the plane exactly on the strip's edge";
}

TEST(EarthThrustOfBothCases, APlaneShortOfTheStripTakesTheUnloadedFormulas) {
    // A long distance to the load strip: the plane rising from the heel stays short of it.
    const EarthPressureInput in = WorkedWedge();
    const double h0 = 1.73611, d = 20;
    const EarthThrust t = EarthPressure(in, h0, d);
    EXPECT_FALSE(t.reachesLoad);
    EXPECT_LE(t.reachLeft, t.reachRight);
    EXPECT_EQ(t.h1, 0);
    EXPECT_EQ(t.h4, 0);

    // The wedge carries no load: its plane is found again without the load terms.
    const double tanAlpha = std::tan(in.alpha), tanPsi = std::tan(in.psi);
    const double A0 = (in.A1 * in.C1 - in.H1 * (in.H1 + 2 * in.A1) * tanAlpha) / (in.H1 + in.A1) / (in.H1 + in.A1);
    const double Sq0 = std::sqrt((1 / std::tan(in.phi) + tanPsi) * (tanPsi + A0));
    EXPECT_EQ(t.A0, A0);
    EXPECT_EQ(t.Sq0, Sq0);
    EXPECT_EQ(t.theta0, std::atan(-tanPsi + Sq0));
    EXPECT_NE(t.theta0, t.theta);

    const double tanTheta = std::tan(t.theta0);
    const double h3 = (in.C1 - in.A1 * tanTheta) / (tanTheta + tanAlpha);
    const double K = std::cos(t.theta0 + in.phi) * (tanTheta + tanAlpha) / std::sin(t.theta0 + in.psi);
    const double K1 = 1 + 2 * in.A1 * (1 - h3 / 2 / in.H1) / in.H1;
    EXPECT_EQ(t.h3, h3);
    EXPECT_EQ(t.K, K);
    EXPECT_EQ(t.K1, K1);
    EXPECT_EQ(t.E, in.R * in.H1 * in.H1 * K * K1 / 2);
    EXPECT_EQ(t.Zy, in.H1 / 3 + in.A1 * ((in.H1 - h3) * (in.H1 - h3)) / 3 / in.H1 / in.H1 / K1);
    EXPECT_EQ(t.Zx, (in.B2 - in.T2) - (t.Zy - in.hd - in.B2 / in.N1) * tanAlpha);
}

TEST(EarthThrustOfBothCases, APlaneThatReachesTheStripKeepsThePlaneWithTheLoad) {
    const EarthThrust t = EarthPressure(WorkedWedge(), 0.606056, 0.5);
    ASSERT_TRUE(t.reachesLoad);
    EXPECT_EQ(t.A0, 0);
    EXPECT_EQ(t.Sq0, 0);
    EXPECT_EQ(t.theta0, 0);
}

// The thrust of the wedge without load whose plane rises from the heel at θ
// from the vertical (the formulas for a plane short of the load strip).
double UnloadedWedgeThrust(const EarthPressureInput& in, double theta) {
    const double tanTheta = std::tan(theta), tanAlpha = std::tan(in.alpha);
    const double h3 = (in.C1 - in.A1 * tanTheta) / (tanTheta + tanAlpha);
    const double K = std::cos(theta + in.phi) * (tanTheta + tanAlpha) / std::sin(theta + in.psi);
    const double K1 = 1 + 2 * in.A1 * (1 - h3 / 2 / in.H1) / in.H1;
    return in.R * in.H1 * in.H1 * K * K1 / 2;
}

// The greatest thrust of the unloaded wedge over the planes that lie behind
// the wall's back and rise less steeply than the friction angle allows
// (−α < θ < π/2 − φ), by a scan and a golden-section search; with its θ.
std::pair<double, double> GreatestUnloadedThrust(const EarthPressureInput& in) {
    const double lo = -in.alpha + 1e-9, hi = Pi / 2 - in.phi - 1e-9;
    constexpr int steps = 4000;
    const auto at = [&](int i) { return lo + (hi - lo) * i / steps; };
    int best = 0;
    for (int i = 1; i <= steps; ++i) {
        if (UnloadedWedgeThrust(in, at(i)) > UnloadedWedgeThrust(in, at(best))) best = i;
    }
    double a = at(std::max(best - 1, 0)), b = at(std::min(best + 1, steps));
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200 && b - a > 1e-13; ++i) {
        const double x1 = b - g * (b - a), x2 = a + g * (b - a);
        if (UnloadedWedgeThrust(in, x1) < UnloadedWedgeThrust(in, x2)) {
            a = x1;
        } else {
            b = x2;
        }
    }
    const double theta = (a + b) / 2;
    return {UnloadedWedgeThrust(in, theta), theta};
}

TEST(EarthThrustOfBothCases, APlaneShortOfTheStripGivesTheThrustOfTheWallWithoutLoad) {
    // The worked example's wall 4 m high with a vertical back (N = 0) under a
    // 4 m embankment of slope 1:2, class 4. α = 0, B2 = 4·0.05 + 0.5 + 0.3 +
    // 1.2 = 2.2, H1 = 4 + 0.8 + 2.2/5 = 5.24, C1 = 4·2 = 8, ψ = 35° + 17.5°.
    // Both planes found with the load terms miss their strips:
    //   case 1: B2 + (H1 + A1)·tanθ = 10.309 ≤ T1 + H·M + B1 + C1 + d1 = 10.4,
    //   case 2: 10.8821 ≤ 10.9.
    // Found again without them, A0 = A1·C1/(H1 + A1)/(H1 + A1) = 32/9.24/9.24
    // = 0.374806, Sq0 = √((cot 35° + tan 52.5°)·(tan 52.5° + A0)) = 2.14087,
    // θ0 = arctan(−tan 52.5° + Sq0) = 0.697278 (tan θ0 = 0.837646); the plane
    // meets the embankment top at 2.2 + 9.24·0.837646 = 9.93985 from the toe,
    // beyond the crest at 9.9. Then h3 = (8 − 4·0.837646)/0.837646 = 5.55058,
    // K = cos(θ0 + 35°)·tan θ0/sin(θ0 + 52.5°) = 0.217689,
    // K1 = 1 + 2·4·(1 − 5.55058/2/5.24)/5.24 = 1.71811,
    // E = 18·5.24²·0.217689·1.71811/2 = 92.4257 in both cases, Zy = 1.74939,
    // Zx = B2 − T2 = 1.9. With the planes of the load terms the thrusts were
    // 91.8958 and 89.0687, below the unloaded wedge's greatest, and the boxes
    // showed 1.808 and 2.293.
    const Edits wall = {{"txth", "4"}, {"txtn", "0"}, {"txta1", "4"}, {"txtm0", "2"}};
    MapForm form = FormWith(WorkedExample, wall);
    StabilityRunState state;
    const StabilityRun r = RunCheck(form, Class4, state);
    ExpectAll({{"B2", r.B2, "2.2"}, {"H1", r.H1, "5.24"}, {"C1", r.C1, "8"}});
    for (const EarthThrust* c : {&r.case1, &r.case2}) {
        EXPECT_FALSE(c->reachesLoad);
        ExpectAll({{"A0", c->A0, "0.374806"},
                   {"Sq0", c->Sq0, "2.14087"},
                   {"theta0", c->theta0, "0.697278"},
                   {"h3", c->h3, "5.55058"},
                   {"K", c->K, "0.217689"},
                   {"K1", c->K1, "1.71811"},
                   {"E", c->E, "92.4257"},
                   {"Zy", c->Zy, "1.74939"},
                   {"Zx", c->Zx, "1.9"}});
    }
    ExpectAll({{"reach1", r.case1.reachLeft, "10.309"}, {"reach2", r.case2.reachLeft, "10.8821"}});
    // Kc = (W·cos α0 + E·sin(δ + α0))·FF/(E·cos(δ + α0) − W·sin α0) with
    // W = 23·(0.4 + 4.8 + 0 + 1.76 + 0.484) = 171.212: 1.79233; Ko = 2.27870.
    ExpectAll({{"Kc1", Number(state.Kc1), "1.79233"},
               {"Kc2", Number(state.Kc2), "1.79233"},
               {"Ko1", Number(state.Ko1), "2.27870"}});
    EXPECT_EQ(form.Text("txtkc"), "1.792");
    EXPECT_EQ(form.Text("txtk0"), "2.279");
    EXPECT_EQ(form.Text("txtjl"), "OK");

    // The same wall without road load gives the same wedge.
    MapForm unloaded = FormWith(WorkedExample, wall);
    StabilityRunState unloadedState;
    const StabilityRun u = RunCheck(unloaded, 1, unloadedState);
    EXPECT_DOUBLE_EQ(u.case1.E, r.case1.E);
    EXPECT_DOUBLE_EQ(u.case1.Zy, r.case1.Zy);
    EXPECT_EQ(unloaded.Text("txtkc"), "1.792");
    EXPECT_EQ(unloaded.Text("txtk0"), "2.279");
}

TEST(EarthThrustOfBothCases, WithoutFillAndLoadTheThrustIsCoulombs) {
    // A1 = 0 and no road load: the wedge is Coulomb's under a level backfill,
    // E = R·H1²·Ka/2 acting at H1/3 above the heel, with
    // Ka = cos²(φ − α)/(cos²α·cos(α + δ)·(1 + √(sin(φ + δ)·sin φ/(cos(α + δ)·cos α)))²).
    struct Wall {
        const char* what;
        Edits edits;
    };
    const Wall walls[] = {
        {"the worked example's wall", {}},
        {"a vertical back", {{"txth", "4"}, {"txtn", "0"}, {"txtfa", "30"}, {"txtdt", "20"}}},
        {"a back leaning over the fill", {{"txth", "5"}, {"txtn", "-0.2"}, {"txtfa", "38"}, {"txtdt", "19"}}},
        {"a smooth back", {{"txtn", "-0.3"}, {"txtfa", "30"}, {"txtdt", "0"}}},
        {"ψ past a quarter turn", {{"txtfa", "40"}, {"txtdt", "40"}}},
        {"a horizontal base",
         {{"txth", "3"}, {"txtn", "0.4"}, {"txtn1", "999999999"}, {"txtfa", "45"}, {"txtdt", "30"}}},
    };
    for (const Wall& w : walls) {
        SCOPED_TRACE(w.what);
        Edits edits = w.edits;
        edits.emplace_back("txta1", "0");
        MapForm form = FormWith(WorkedExample, edits);
        StabilityRunState state;
        const StabilityRun r = RunCheck(form, 1, state);
        const double alpha = r.alpha, phi = *state.phi, delta = *state.delta, H1 = r.H1;
        const double root =
            std::sqrt(std::sin(phi + delta) * std::sin(phi) / (std::cos(alpha + delta) * std::cos(alpha)));
        const double Ka = std::cos(phi - alpha) * std::cos(phi - alpha) /
                          (std::cos(alpha) * std::cos(alpha) * std::cos(alpha + delta) * (1 + root) * (1 + root));
        const double coulomb = 0.5 * state.R * H1 * H1 * Ka;
        for (const EarthThrust* c : {&r.case1, &r.case2}) {
            EXPECT_NEAR(c->E, coulomb, 1e-12 * coulomb);
            EXPECT_DOUBLE_EQ(c->Zy, H1 / 3);
        }
        EXPECT_NEAR(*state.EX1, coulomb * std::cos(alpha + delta), 1e-12 * coulomb);
    }
}

TEST(EarthThrustOfBothCases, RandomWallsWhosePlaneMissesTheStripTakeTheGreatestUnloadedThrust) {
    // Walls drawn at random within the sizes an engineer meets, kept when a
    // load case's plane (found with the load terms) meets the embankment top
    // beyond the crest but short of the load strip.
    std::mt19937 random(7051);
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    int found = 0;
    for (int draw = 0; draw < 20000 && found < 3; ++draw) {
        EarthPressureInput in;
        in.H = uniform(2, 8);
        const double N = uniform(-0.3, 0.4);
        in.M = uniform(0, 0.3);
        in.B1 = uniform(0.5, 2);
        in.T1 = uniform(0, 0.5);
        in.T2 = uniform(0, 0.5);
        in.hd = uniform(0.3, 1);
        in.N1 = uniform(3, 10);
        in.A1 = uniform(0.5, 8);
        const double M0 = uniform(1, 2.5);
        in.R = uniform(17, 20);
        const double phiDegrees = uniform(25, 45);
        const double deltaDegrees = uniform(0, phiDegrees);
        const double L1 = uniform(5, 20);
        const int loadClass = std::uniform_int_distribution<int>(2, 5)(random);

        in.alpha = std::atan(N);
        in.C1 = in.A1 * M0;
        in.B2 = in.H * (in.M + N) + in.T1 + in.T2 + in.B1;
        in.H1 = in.H + in.hd + in.B2 / in.N1;
        in.phi = phiDegrees * Pi / 180;
        in.psi = in.phi + in.alpha + deltaDegrees * Pi / 180;
        const RoadLoadCaseValues road = RoadLoadCases(loadClass, in.H1, in.A1, in.R, L1);
        for (const auto& [h0, d] : {std::pair{road.h01, road.d1}, std::pair{road.h02, road.d2}}) {
            EarthThrust t;
            try {
                t = EarthPressure(in, h0, d);
            } catch (const walls::CalculationStopped&) {
                continue;
            }
            if (t.reachesLoad || t.reachLeft <= t.reachRight - d) continue;
            ++found;
            SCOPED_TRACE("draw " + std::to_string(draw) + ": H=" + Exact(in.H) + " N=" + Exact(N) +
                         " A1=" + Exact(in.A1) + " M0=" + Exact(M0) + " φ=" + Exact(phiDegrees) +
                         " δ=" + Exact(deltaDegrees) + " class " + std::to_string(loadClass));
            const auto [greatest, theta] = GreatestUnloadedThrust(in);
            EXPECT_NEAR(t.E, greatest, 1e-9 * greatest);
            EXPECT_NEAR(t.theta0, theta, 1e-5);
            // The plane found with the load terms gives less.
            EXPECT_LT(UnloadedWedgeThrust(in, t.theta), t.E);
            // The wall without road load has the same wedge.
            const EarthThrust none = EarthPressure(in, 0, d);
            EXPECT_NEAR(t.E, none.E, 1e-12 * none.E);
            EXPECT_NEAR(t.Zy, none.Zy, 1e-12 * none.Zy);
        }
    }
    ASSERT_GE(found, 1) << "no random wall's plane missed the strip";
}

// ---------------------------------------------------------------------------
// Section and stability

TEST(Stability, WorkedExample) {
    MapForm form = FormWith(WorkedExample);
    StabilityRunState state;
    const StabilityRun r = RunCheck(form, Class4, state);

    ExpectAll({{"S1", r.S1, "0.9"},
               {"S2", r.S2, "7.2"},
               {"S3", r.S3, "4.5"},
               {"S4", r.S4, "3.04"},
               {"S5", r.S5, "1.444"},
               {"S", r.S, "17.084"},
               {"W", r.W, "392.932"},
               {"alpha0", r.alpha0, "0.197396"},
               {"Kc1", Number(state.Kc1), "1.78427"},
               {"Kc2", Number(state.Kc2), "1.59899"},
               {"M1", r.moments.M1, "14.49"},
               {"M2", r.moments.M2, "231.84"},
               {"M3", r.moments.M3, "258.75"},
               {"M4", r.moments.M4, "132.848"},
               {"M5", r.moments.M5, "84.1371"},
               {"sumM", r.moments.sum, "722.065"},
               {"Ko1", Number(state.Ko1), "2.56412"},
               {"Ko2", Number(state.Ko2), "2.50006"},
               {"Kc", Number(r.Kc), "1.59899"},
               {"Ko", Number(r.Ko), "2.50006"},
               {"e1", r.base1.e, "0.550196"},
               {"sigmaMax1", *state.sigmaMax1, "265.622"},
               {"sigmaMin1", *state.sigmaMin1, "18.6587"},
               {"e2", r.base2.e, "0.554992"},
               {"sigmaMax2", *state.sigmaMax2, "273.569"},
               {"sigmaMin2", state.sigmaMin2, "18.0352"},
               {"sigmaMaxG", r.sigmaMaxG, "273.569"}});
    ExpectPrinted(r.B2 / 6, "0.633333", "B2/6");
    EXPECT_EQ(form.Text("txtkc"), "1.599");
    EXPECT_EQ(form.Text("txtk0"), "2.500");
    EXPECT_EQ(form.Text("txtjl"), "OK");
    EXPECT_EQ(form.Writes(), (Writes{"txtkc", "txtk0", "txtjl"}));
}

TEST(Stability, VariantsOfTheWorkedExample) {
    struct Case {
        const char* what;
        Edits edits;
        int loadClass;
        const char* kc;
        const char* k0;
        const char* conclusion;
    };
    // One case to a row.
    // clang-format off
    const Case cases[] = {
        {"worked example", {}, Class4, "1.599", "2.500", "OK"},
        {"FF = 0.3 fails sliding", {{"txtff", "0.3"}}, Class4, "1.199", "2.500", "NO"},
        {"σo = 250 fails the base pressure", {{"txts0", "250"}}, Class4, "1.599", "2.500", "NO"},
        {"B1 = 1.0 outside the middle third", {{"txtb1", "1.0"}}, Class4, "1.456", "2.215", "OK"},
        {"A1 = 5.5, M0 = 2 lets case 1 govern sliding", {{"txta1", "5.5"}, {"txtm0", "2.0"}}, Class4, "1.678",
         "2.759", "OK"},
        {"class 1", {}, 1, "1.937", "2.638", "OK"},
        {"no class yet", {}, 0, "1.937", "2.638", "OK"},
    };
    // clang-format on
    for (const Case& c : cases) {
        MapForm form = FormWith(WorkedExample, c.edits);
        StabilityRunState state;
        RunCheck(form, c.loadClass, state);
        EXPECT_EQ(form.Text("txtkc"), c.kc) << c.what;
        EXPECT_EQ(form.Text("txtk0"), c.k0) << c.what;
        EXPECT_EQ(form.Text("txtjl"), c.conclusion) << c.what;
    }
}

TEST(Stability, VariantValues) {
    {
        MapForm form = FormWith(WorkedExample, {{"txtff", "0.3"}});
        StabilityRunState state;
        ExpectPrinted(Number(RunCheck(form, Class4, state).Kc), "1.19924", "Kc at FF = 0.3");
    }
    {
        MapForm form = FormWith(WorkedExample, {{"txtb1", "1.0"}});
        StabilityRunState state;
        const StabilityRun r = RunCheck(form, Class4, state);
        ExpectAll({{"B2/6", r.B2 / 6, "0.6"},
                   {"e1", r.base1.e, "0.622543"},
                   {"e2", r.base2.e, "0.629541"},
                   {"sigmaMax1", *state.sigmaMax1, "285.413"},
                   {"sigmaMax2", *state.sigmaMax2, "294.969"}});
        EXPECT_EQ(*state.sigmaMin1, 0);
        EXPECT_EQ(state.sigmaMin2, 0);
    }
    {
        MapForm form = FormWith(WorkedExample, {{"txta1", "5.5"}, {"txtm0", "2.0"}});
        StabilityRunState state;
        RunCheck(form, Class4, state);
        ExpectAll({{"Kc1", Number(state.Kc1), "1.67812"}, {"Kc2", Number(state.Kc2), "1.68746"}});
    }
    for (int loadClass : {0, 1}) {
        MapForm form = FormWith(WorkedExample);
        StabilityRunState state;
        RunCheck(form, loadClass, state);
        ExpectAll({{"Kc1", Number(state.Kc1), "1.93695"},
                   {"Kc2", Number(state.Kc2), "1.93695"},
                   {"Ko1", Number(state.Ko1), "2.63822"},
                   {"Ko2", Number(state.Ko2), "2.63822"}});
    }
}

using RunValue = std::function<double(const StabilityRun&)>;

// The input of one box, between lo and hi, at which a run's value is exactly
// target; the value rises with the input. Nothing when it jumps over target.
std::optional<double> InputForExactValue(const Edits& base, const char* box, double lo, double hi, double target,
                                         const RunValue& value) {
    const auto at = [&](double input) {
        MapForm form = FormWith(base, {{box, Exact(input)}});
        StabilityRunState state;
        return value(RunCheck(form, Class4, state));
    };
    while (std::nextafter(lo, hi) < hi) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        (at(mid) < target ? lo : hi) = mid;
    }
    for (double input = std::nextafter(lo, -1e300), k = 0; k < 8; ++k, input = std::nextafter(input, 1e300)) {
        if (at(input) == target) return input;
    }
    return std::nullopt;
}

TEST(Stability, EachLimitItselfPasses) {
    // Kc exactly 1.3, through the friction coefficient.
    const std::optional<double> FF =
        InputForExactValue(WorkedExample, "txtff", 0.2, 0.4, 1.3, [](const StabilityRun& r) { return Number(r.Kc); });
    ASSERT_TRUE(FF);
    {
        MapForm form = FormWith(WorkedExample, {{"txtff", Exact(*FF)}});
        StabilityRunState state;
        ASSERT_EQ(Number(RunCheck(form, Class4, state).Kc), 1.3);
        EXPECT_EQ(form.Text("txtkc"), "1.300");
        EXPECT_EQ(form.Text("txtjl"), "OK");
        MapForm below = FormWith(WorkedExample, {{"txtff", Exact(std::nextafter(*FF, 0.0))}});
        ASSERT_LT(Number(RunCheck(below, Class4, state).Kc), 1.3);
        EXPECT_EQ(below.Text("txtkc"), "1.300");
        EXPECT_EQ(below.Text("txtjl"), "NO");
    }

    // Ko exactly 1.5, through the masonry's unit weight, with a base rough
    // enough that sliding holds.
    const Edits rough = [] {
        Edits e = WorkedExample;
        e.emplace_back("txtff", "2");
        return e;
    }();
    const std::optional<double> R1 =
        InputForExactValue(rough, "txtr1", 1, 23, 1.5, [](const StabilityRun& r) { return Number(r.Ko); });
    ASSERT_TRUE(R1);
    {
        MapForm form = FormWith(rough, {{"txtr1", Exact(*R1)}});
        StabilityRunState state;
        const StabilityRun r = RunCheck(form, Class4, state);
        ASSERT_EQ(Number(r.Ko), 1.5);
        ASSERT_GE(Number(r.Kc), 1.3);
        ASSERT_LE(r.sigmaMaxG, 300);
        EXPECT_EQ(form.Text("txtk0"), "1.500");
        EXPECT_EQ(form.Text("txtjl"), "OK");
        MapForm below = FormWith(rough, {{"txtr1", Exact(std::nextafter(*R1, 0.0))}});
        ASSERT_LT(Number(RunCheck(below, Class4, state).Ko), 1.5);
        EXPECT_EQ(below.Text("txtjl"), "NO");
    }

    // σmaxG equal to σo: σo typed as σmaxG passes, one step below fails.
    MapForm probe = FormWith(WorkedExample);
    StabilityRunState state;
    const double sigmaMaxG = RunCheck(probe, Class4, state).sigmaMaxG;
    MapForm atLimit = FormWith(WorkedExample, {{"txts0", Exact(sigmaMaxG)}});
    RunCheck(atLimit, Class4, state);
    EXPECT_EQ(atLimit.Text("txtjl"), "OK");
    MapForm belowLimit = FormWith(WorkedExample, {{"txts0", Exact(std::nextafter(sigmaMaxG, 0.0))}});
    RunCheck(belowLimit, Class4, state);
    EXPECT_EQ(belowLimit.Text("txtjl"), "NO");
}

TEST(Stability, AKcShownAs1300CanStillFail) {
    // Kc is linear in FF: scale FF so that Kc comes out near 1.2996.
    MapForm probe = FormWith(WorkedExample);
    StabilityRunState state;
    const double Kc = Number(RunCheck(probe, Class4, state).Kc);
    MapForm form = FormWith(WorkedExample, {{"txtff", Exact(0.4 * 1.2996 / Kc)}});
    const StabilityRun r = RunCheck(form, Class4, state);
    ASSERT_LT(Number(r.Kc), 1.3);
    ASSERT_GT(Number(r.Kc), 1.2995);
    EXPECT_EQ(form.Text("txtkc"), "1.300");
    EXPECT_EQ(form.Text("txtjl"), "NO");
}

TEST(Stability, TheSmallerCoefficientGovernsAndEqualOnesTakeCase2) {
    MapForm form = FormWith(WorkedExample);
    StabilityRunState state;
    const StabilityRun r = RunCheck(form, 1, state);
    // With no road load both cases are the same wedge: Kc1 == Kc2.
    EXPECT_EQ(Number(state.Kc1), Number(state.Kc2));
    EXPECT_EQ(Number(r.Kc), Number(state.Kc2));
    EXPECT_EQ(Number(r.Ko), Number(state.Ko2));
}

TEST(Stability, BasePressureAtTheEdgeOfTheMiddleThird) {
    // e exactly B2/6: the trapezoid formulas, σmin = 0.
    const double B2 = 3, W = 100, EY = 20, EX = 30, Zx = 1, a = 1;
    // e = B2/2 − (ΣM + EY·Zx − EX·a)/(W + EY) = 0.5 when the bracket is 120.
    const double sumM = 120 - EY * Zx + EX * a;
    const BasePressure p = BasePressureCheck(B2, W, sumM, EX, EY, Zx, a);
    ASSERT_EQ(p.e, B2 / 6);
    EXPECT_EQ(p.sigmaMin, 0);
    EXPECT_EQ(p.sigmaMax, 80);

    // At the edge both formulas agree but for rounding: a wall where the
    // rounding tells them apart shows which one was taken.
    {
        const double b = 8.186829058288556, w = 264.152358926271, m = 426.0906796881502;
        const double ex = 17.780865958701384, ey = 168.4073594335137, zx = 3.4800406207065593;
        const double arm = -9.46386373714698;
        const BasePressure edge = BasePressureCheck(b, w, m, ex, ey, zx, arm);
        ASSERT_EQ(edge.e, b / 6);
        const double trapezoid = (w + ey) * (1 + 6 * edge.e / b) / b;
        ASSERT_NE(trapezoid, 2 * (w + ey) / 3 / (b / 2 - edge.e));
        EXPECT_EQ(edge.sigmaMax, trapezoid);
        EXPECT_EQ(edge.sigmaMin, 0);
    }

    // Past it: the triangle.
    const BasePressure q = BasePressureCheck(B2, W, sumM - 12, EX, EY, Zx, a);
    EXPECT_GT(q.e, B2 / 6);
    EXPECT_EQ(q.sigmaMin, 0);
    EXPECT_EQ(q.sigmaMax, 2 * (W + EY) / 3 / (B2 / 2 - q.e));

    // Far on the other side: a negative σmax flows on.
    const BasePressure r = BasePressureCheck(B2, W, sumM + 1000, EX, EY, Zx, a);
    EXPECT_LT(r.e, -B2 / 6);
    EXPECT_LT(r.sigmaMax, 0);
}

TEST(Stability, AHorizontalBaseNeedsNoSpecialPath) {
    MapForm form = FormWith(WorkedExample, {{"txtn1", "999999999"}});
    StabilityRunState state;
    const StabilityRun r = RunCheck(form, Class4, state);
    EXPECT_GT(r.alpha0, 0);
    EXPECT_LT(r.alpha0, 1e-8);
    EXPECT_NEAR(r.H1, 6.8, 1e-8);
    EXPECT_LT(r.S5, 1e-8);
    EXPECT_EQ(form.Writes(), (Writes{"txtkc", "txtk0", "txtjl"}));
}

// ---------------------------------------------------------------------------
// A wall that cannot slide or overturn

TEST(CannotSlideOrOverturn, NoDrivingForceOrMomentGivesNoNumber) {
    // Sliding: the divisor E·cos(α + δ + α0) − W·sin α0 is the force that
    // drives the wall down its base.
    EXPECT_FALSE(SlidingCheck(0, 0, 0.2, 0.3, 0.4, 0).number);   // exactly 0: no thrust on a level base
    EXPECT_FALSE(SlidingCheck(100, 0.3, 0, 0, 0.4, 10).number);  // 10·cos 0.3 − 100·sin 0.3 < 0
    const SafetyCoefficient slides = SlidingCheck(100, 0.2, 0.2, 0.3, 0.4, 200);
    ASSERT_TRUE(slides.number);
    EXPECT_EQ(*slides.number, (100 * std::cos(0.2) + 200 * std::sin(0.2 + 0.3 + 0.2)) * 0.4 /
                                  (200 * std::cos(0.2 + 0.3 + 0.2) - 100 * std::sin(0.2)));

    // Overturning: the thrust's moment EX·a about the toe.
    const WeightMoments m{.M1 = 1, .M2 = 2, .M3 = 3, .M4 = 4, .M5 = 5, .sum = 15};
    EXPECT_FALSE(OverturningCheck(m, 0, 10, 1, 2).number);    // EX = 0
    EXPECT_FALSE(OverturningCheck(m, 10, 10, 1, 0).number);   // a = 0
    EXPECT_FALSE(OverturningCheck(m, 10, 10, 1, -2).number);  // the thrust acts below the toe
    EXPECT_FALSE(OverturningCheck(m, -10, 10, 1, 2).number);  // the thrust pulls towards the fill
    const SafetyCoefficient turns = OverturningCheck(m, 10, 10, 1, 2);
    ASSERT_TRUE(turns.number);
    EXPECT_EQ(*turns.number, 1.25);  // (15 + 10·1)/10/2
}

TEST(CannotSlideOrOverturn, ACaseThatCannotPassesAndGivesWayToTheOthersNumber) {
    const SafetyCoefficient none{}, low{1.2}, high{2.5};
    struct Case {
        SafetyCoefficient case1, case2;
        std::optional<double> governing;
    };
    const Case cases[] = {
        {none, none, std::nullopt}, {none, low, 1.2}, {high, none, 2.5},
        {high, low, 1.2},           {low, high, 1.2}, {low, low, 1.2},
    };
    for (const Case& c : cases) EXPECT_EQ(GoverningCoefficient(c.case1, c.case2).number, c.governing);

    EXPECT_TRUE(none.Passes(KcLimit));
    EXPECT_TRUE(none.Passes(KoLimit));
    EXPECT_TRUE(SafetyCoefficient{1.3}.Passes(KcLimit));
    EXPECT_FALSE(SafetyCoefficient{std::nextafter(1.3, 0.0)}.Passes(KcLimit));
    EXPECT_FALSE(SafetyCoefficient{-37.848}.Passes(KcLimit));

    EXPECT_EQ(CoefficientText(none, CannotSlide), "不滑移");
    EXPECT_EQ(CoefficientText(none, CannotOverturn), "不倾覆");
    EXPECT_EQ(CoefficientText(SafetyCoefficient{1.59899157637491}, CannotSlide), "1.599");
}

TEST(CannotSlideOrOverturn, WallsThatCannotSlideOrOverturn) {
    // Each wall is the worked example's with the boxes named.
    struct Case {
        const char* what;
        Edits edits;
        int loadClass;
        bool slides1, slides2, turns1, turns2;  // the case has a number
        const char* kc;
        const char* k0;
        // nullptr where the steep base puts the resultant so far towards the
        // heel that the base pressures, not the coefficients, decide it.
        const char* conclusion;
    };
    // One case to a row.
    // clang-format off
    const Case cases[] = {
        // A rock base 1:3.33 under a 4 m wall without fill or load:
        // α + δ + α0 = 0.244979 + 0.305433 + 0.291732 = 0.842144, W = 23·11.2975
        // = 259.843, E = 107.019, and the divisor 107.019·cos 0.842144 −
        // 259.843·sin 0.291732 = 71.2603 − 74.7338 = −3.47 is negative. It showed
        // Kc = −37.848 and "NO".
        {"rock base 1:3.33", {{"txth", "4"}, {"txtn1", "3.33"}, {"txta1", "0"}}, 1, false, false, true, true,
         "不滑移", "6.649", "OK"},
        // φ = δ = 45°, N = 0.5, class 5: α + δ + α0 = 1.44644, W = 555.427;
        // case 1: 480.907·0.124035 − 555.427·0.196116 = 59.65 − 108.93 < 0;
        // case 2: 519.509·0.124035 − 108.93 < 0. It showed −9.531 and "NO".
        {"φ = δ = 45°, N = 0.5", {{"txtfa", "45"}, {"txtdt", "45"}, {"txtn", "0.5"}}, 5, false, false, true, true,
         "不滑移", "12.639", "OK"},
        // H = 4, A1 = 0, base 1:2.5, class 4: α + δ + α0 = 0.930918, W = 271.584,
        // sin α0 = 0.371391; case 1: 145.291·0.597098 − 100.864 = −14.11 < 0
        // cannot slide; case 2: 172.044·0.597098 − 100.864 = 1.86 > 0 gives
        // Kc2 = (271.584·cos α0 + 172.044·sin 0.930918)·0.4/1.86336 = 83.756,
        // which governs. It showed case 1's negative number and "NO".
        {"only case 1 cannot slide", {{"txth", "4"}, {"txta1", "0"}, {"txtn1", "2.5"}}, Class4, false, true, true,
         true, "83.756", "5.635", "OK"},
        // A base 1:1: the lever arms a = Zy − B2/N1 are 3.80998 − 3.8 = 0.00998
        // and 3.77724 − 3.8 = −0.0228: case 2's thrust acts below the toe and
        // cannot overturn the wall, case 1's Ko1 = 471.648 governs.
        {"only case 2 cannot overturn", {{"txtn1", "1"}}, Class4, false, false, true, false, "不滑移", "471.648",
         nullptr},
        // A base 1:0.9: a = 3.96221 − 4.22222 and 3.93285 − 4.22222, both below the toe.
        {"neither case can overturn", {{"txtn1", "0.9"}}, Class4, false, false, false, false, "不滑移", "不倾覆",
         nullptr},
        // On the sound side nothing changes.
        {"worked example", {}, Class4, true, true, true, true, "1.599", "2.500", "OK"},
        {"FF = 0.3", {{"txtff", "0.3"}}, Class4, true, true, true, true, "1.199", "2.500", "NO"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapForm form = FormWith(WorkedExample, c.edits);
        StabilityRunState state;
        RunCheck(form, c.loadClass, state);
        ASSERT_TRUE(state.Kc1 && state.Kc2 && state.Ko1 && state.Ko2);
        EXPECT_EQ(state.Kc1->number.has_value(), c.slides1);
        EXPECT_EQ(state.Kc2->number.has_value(), c.slides2);
        EXPECT_EQ(state.Ko1->number.has_value(), c.turns1);
        EXPECT_EQ(state.Ko2->number.has_value(), c.turns2);
        EXPECT_EQ(form.Text("txtkc"), c.kc);
        EXPECT_EQ(form.Text("txtk0"), c.k0);
        EXPECT_EQ(form.Writes(), (Writes{"txtkc", "txtk0", "txtjl"}));
        if (c.conclusion != nullptr) {
            EXPECT_EQ(form.Text("txtjl"), c.conclusion);
        }
    }
}

TEST(CannotSlideOrOverturn, TheConclusionStillFailsOnTheOtherChecks) {
    // The rock base with a bearing capacity below σmax = 105.132.
    MapForm form = FormWith(WorkedExample, {{"txth", "4"}, {"txtn1", "3.33"}, {"txta1", "0"}, {"txts0", "100"}});
    StabilityRunState state;
    const StabilityRun r = RunCheck(form, 1, state);
    ExpectPrinted(r.sigmaMaxG, "105.132", "σmaxG");
    EXPECT_EQ(form.Text("txtkc"), "不滑移");
    EXPECT_EQ(form.Text("txtjl"), "NO");
}

// ---------------------------------------------------------------------------
// The status line of a wall that fails

TEST(FailedChecks, TheNoticeNamesEachFailingCheckAgainstItsLimit) {
    // Kc of the worked example is linear in FF: this FF gives Kc just below
    // 1.3, shown 1.300 in txtkc.
    MapForm probe = FormWith(WorkedExample);
    StabilityRunState probeState;
    const std::string nearLimitFF = Exact(0.4 * 1.2996 / Number(RunCheck(probe, Class4, probeState).Kc));
    struct Case {
        const char* what;
        Edits edits;
        int loadClass;
        const char* notice;
    };
    const Case cases[] = {
        {"the worked example passes", {}, Class4, ""},
        // σmaxG = σmax2 = 273.569 (see the worked example).
        {"σo = 250", {{"txts0", "250"}}, Class4, "不满足要求：σmax=273.6kPa＞σo=250kPa"},
        {"FF = 0.3", {{"txtff", "0.3"}}, Class4, "不满足要求：Kc=1.199＜1.3"},
        {"FF = 0.3 and σo = 250",
         {{"txtff", "0.3"}, {"txts0", "250"}},
         Class4,
         "不满足要求：Kc=1.199＜1.3，σmax=273.6kPa＞σo=250kPa"},
        // A 4 m wall with its back leaning over a 4 m fill of slope 1:2:
        // Kc = 1.397, Ko = 1.25456, σmax = 355.218 (the resultant outside the
        // middle third).
        {"Ko and σmax",
         {{"txth", "4"}, {"txtn", "-0.25"}, {"txta1", "4"}, {"txtm0", "2"}},
         Class4,
         "不满足要求：Ko=1.255＜1.5，σmax=355.2kPa＞σo=300kPa"},
        // Three decimals would say 1.300, which is not below 1.3.
        {"Kc just below the limit", {{"txtff", nearLimitFF}}, Class4, "不满足要求：Kc=1.2996＜1.3"},
        // A wall that cannot slide passes the sliding check; σmax = 105.132.
        {"cannot slide, bearing fails",
         {{"txth", "4"}, {"txtn1", "3.33"}, {"txta1", "0"}, {"txts0", "100"}},
         1,
         "不满足要求：σmax=105.1kPa＞σo=100kPa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapForm form = FormWith(WorkedExample, c.edits);
        StabilityRunState state;
        const StabilityRun r = RunCheck(form, c.loadClass, state);
        EXPECT_EQ(form.Notice(), c.notice);
        EXPECT_EQ(FailedChecksNotice(r, *state.sigma0), c.notice);
        EXPECT_EQ(form.Text("txtjl"), std::string_view(c.notice).empty() ? "OK" : "NO");
    }
}

TEST(FailedChecks, AStoppedRunLeavesNoNotice) {
    MapForm form = FormWith(WorkedExample, {{"txts0", "250"}, {"txtfa", "0"}});
    StabilityRunState state;
    EXPECT_EQ(StopReason(form, Class4, state), "内摩擦角φ为0，无法计算破裂角");
    EXPECT_EQ(form.Notice(), "");
}

// ---------------------------------------------------------------------------
// The result-box text

TEST(ResultBox, Texts) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1.59899157637491, "1.599"},
        {0.5, "0.500"},
        {12345.6789, "12345.679"},
        {-0.25, "-0.250"},
        {0, "0.000"},
        {-0.0, "0.000"},
        {-0.0001, "0.000"},
        {2.50006, "2.500"},
        {1.2996, "1.300"},
        {1234567.0, "1234567.000"},
        {-12.3456, "-12.346"},
        {1e-20, "0.000"},
        {9.9996, "10.000"},
        {-999.9995, "-1000.000"},
        {1.5e15, "1500000000000000.000"},
        {2e-4, "0.000"},
        {6e-4, "0.001"},
        // The fifteen-digit text states a value exactly halfway: it goes away from zero.
        {0.9995, "1.000"},
        {1.0005, "1.001"},
        {-1.0005, "-1.001"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResultBoxText(c.value), c.text) << c.value;
    EXPECT_THROW(ResultBoxText(std::nan("")), walls::CalculationStopped);
    EXPECT_THROW(ResultBoxText(-HUGE_VAL), walls::CalculationStopped);
}

TEST(ResultBox, TheValueIsRoundedTo15DigitsFirst) {
    // Just below 2.0005 by a few units in the last place: the value itself
    // rounds down, its fifteen-digit text 2.0005 rounds up.
    const double x = 2.0004999999999997;
    ASSERT_LT(x, 2.0005);
    EXPECT_EQ(walls::GeneralNumberText(x), "2.0005");
    EXPECT_EQ(ThreeDecimalText(x), "2.000");
    EXPECT_EQ(ResultBoxText(x), "2.001");
}

TEST(ResultBox, ThreeDecimalPictureOfTheValueItself) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.5, "0.500"},
        {-0.5, "-0.500"},
        {-12.3456, "-12.346"},
        {281.435, "281.435"},
        {12345678.9, "12345678.900"},
        {0.0004, "0.000"},
        {-0.0004, "0.000"},
        {0, "0.000"},
        // 1.0005 is held just below itself.
        {1.0005, "1.000"},
        // 0.0625 is held exactly: halfway, away from zero.
        {0.0625, "0.063"},
        {-0.0625, "-0.063"},
        {1e20, "100000000000000000000.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(ThreeDecimalText(c.value), c.text) << c.value;
    EXPECT_THROW(ThreeDecimalText(std::nan("")), walls::CalculationStopped);
    EXPECT_THROW(ThreeDecimalText(HUGE_VAL), walls::CalculationStopped);
}

// ---------------------------------------------------------------------------
// The run state

TEST(RunState, ARunFillsEveryFieldFromItsBox) {
    MapForm form = FormWith(WorkedExample);
    StabilityRunState state;
    RunCheck(form, Class4, state);
    EXPECT_EQ(*state.H, 6);
    EXPECT_EQ(*state.N, 0.25);
    EXPECT_EQ(*state.M, 0.05);
    EXPECT_EQ(*state.B1, 1.2);
    EXPECT_EQ(*state.T1, 0.5);
    EXPECT_EQ(*state.T2, 0.3);
    EXPECT_EQ(state.hd, 0.8);
    EXPECT_EQ(*state.N1, 5);
    EXPECT_EQ(*state.FF, 0.4);
    EXPECT_EQ(*state.sigma0, 300);
    EXPECT_EQ(*state.R1, 23);
    EXPECT_EQ(*state.A1, 2);
    EXPECT_EQ(*state.M0, 1.5);
    EXPECT_EQ(*state.BB, 8.5);
    EXPECT_EQ(*state.D1, 0.75);  // the typed shoulder width, not a load distance
    EXPECT_EQ(state.R, 18);
    EXPECT_EQ(*state.phi, 35 * 3.1415926 / 180);
    EXPECT_EQ(*state.delta, 17.5 * 3.1415926 / 180);
    EXPECT_EQ(*state.L1, 10);
}

TEST(RunState, AStartingStateHoldsNoValues) {
    const StabilityRunState state;
    EXPECT_FALSE(state.H || state.N || state.M || state.B1 || state.T1 || state.T2 || state.N1 || state.FF ||
                 state.sigma0 || state.R1 || state.A1 || state.M0 || state.BB || state.D1 || state.phi || state.delta ||
                 state.L1);
    EXPECT_FALSE(state.E1 || state.EX1 || state.EY1 || state.Kc1 || state.Ko1 || state.sigmaMin1 || state.sigmaMax1 ||
                 state.E2 || state.EX2 || state.EY2 || state.Kc2 || state.Ko2 || state.sigmaMax2);
    EXPECT_EQ(state.hd, 0);
    EXPECT_EQ(state.R, 0);
    EXPECT_EQ(state.sigmaMin2, 0);
}

TEST(RunState, ASecondRunOverwritesTheFirst) {
    StabilityRunState state;
    MapForm first = FormWith(WorkedExample);
    RunCheck(first, Class4, state);
    MapForm second = FormWith(WorkedExample, {{"txth", "5"}, {"txtb1", "1.5"}});
    const StabilityRun r = RunCheck(second, 1, state);
    EXPECT_EQ(*state.H, 5);
    EXPECT_EQ(*state.B1, 1.5);
    EXPECT_EQ(*state.E1, r.case1.E);
    EXPECT_EQ(Number(state.Kc2), Number(RunCheck(second, 1, state).Kc));
    EXPECT_EQ(state.sigmaMin2, r.base2.sigmaMin);
}

// ---------------------------------------------------------------------------
// Stops

TEST(Stops, EveryBoxBlankStopsAtTheHeelHeightBeforeAnyResult) {
    MapForm form = FormWith({}, {{"txtkc", "1.111"}, {"txtk0", "2.222"}, {"txtjl", "OK"}});
    StabilityRunState state;
    EXPECT_EQ(StopReason(form, 0, state), "墙底坡度N1为0，无法计算墙踵处墙高H1");
    EXPECT_TRUE(form.Writes().empty());
    EXPECT_EQ(form.Text("txtkc"), "1.111");
    EXPECT_EQ(form.Text("txtjl"), "OK");
    // The inputs are read, as 0; no result is reached.
    EXPECT_EQ(state.H, 0.0);
    EXPECT_EQ(state.L1, 0.0);
    EXPECT_EQ(state.phi, 0.0);
    EXPECT_FALSE(state.E1);
}

TEST(Stops, EachStopOfTheRunAndWhatItLeaves) {
    // A simple wall whose numbers stay exact: H1 = H + hd + B2/N1 = 2 with B2 = 1.
    const Edits simple = {{"txth", "1"},   {"txtn", "0"},   {"txtm", "0"},   {"txtb1", "1"},   {"txtt1", "0"},
                          {"txtt2", "0"},  {"txthd", "0"},  {"txtn1", "1"},  {"txtff", "0.5"}, {"txts0", "300"},
                          {"txtr1", "23"}, {"txta1", "1"},  {"txtm0", "1"},  {"txtbb", "8"},   {"txtd1", "0.5"},
                          {"txtr", "18"},  {"txtfa", "30"}, {"txtdt", "15"}, {"txtl1", "10"}};
    struct Case {
        const char* what;
        Edits edits;
        int loadClass;
        const char* reason;
        bool thrustReached;
    };
    const Case cases[] = {
        {"N1 = 0", {{"txtn1", "0"}}, Class4, "墙底坡度N1为0，无法计算墙踵处墙高H1", false},
        {"R = 0", {{"txtr", "0"}}, Class4, "填料容重R为0，无法计算换算土层厚度", false},
        {"R = 0 without a class", {{"txtr", ""}}, 0, "填料容重R为0，无法计算换算土层厚度", false},
        {"L1 = 0", {{"txtl1", "0"}}, Class4, "汽车荷载分布长度为0，无法计算换算土层厚度", false},
        {"L1 = 0 under no load", {{"txtl1", "abc"}}, 1, "汽车荷载分布长度为0，无法计算换算土层厚度", false},
        {"H1 + A1 = 0", {{"txta1", "-2"}}, Class4, "H1+A1为0，无法计算破裂角", false},
        {"φ = 0", {{"txtfa", "0"}}, Class4, "内摩擦角φ为0，无法计算破裂角", false},
        {"a negative radicand",
         {{"txta1", "-1.5"}, {"txtm0", "-100"}},
         1,
         "破裂角公式中根号内为负，无法计算破裂角",
         false},
        {"H1 = 0", {{"txth", "0"}, {"txtb1", "0"}}, 1, "墙踵处墙高H1为0，无法计算土压力", false},
        {"B2 = 0 in the base pressure",
         {{"txtb1", "1"}, {"txtt2", "-1"}, {"txtn1", "5"}},
         Class4,
         "基底宽度B2为0，无法计算基底应力",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapForm form = FormWith(simple, c.edits);
        form.SetText("txtkc", "old kc");
        form.SetText("txtk0", "old k0");
        form.SetText("txtjl", "old");
        form.ClearWrites();
        StabilityRunState state;
        EXPECT_EQ(StopReason(form, c.loadClass, state), c.reason);
        EXPECT_EQ(state.E1.has_value(), c.thrustReached);
        EXPECT_EQ(form.Text("txtjl"), "old");
        if (c.thrustReached) {
            // The stop in the base pressure comes after the coefficients are shown.
            EXPECT_EQ(form.Writes(), (Writes{"txtkc", "txtk0"}));
            EXPECT_NE(form.Text("txtkc"), "old kc");
        } else {
            EXPECT_TRUE(form.Writes().empty());
            EXPECT_EQ(form.Text("txtkc"), "old kc");
        }
    }
}

TEST(Stops, AStopInTheBasePressureKeepsTheEarlierConclusion) {
    StabilityRunState state;
    MapForm form = FormWith(WorkedExample);
    RunCheck(form, Class4, state);
    ASSERT_EQ(form.Text("txtjl"), "OK");
    const double sigmaMax1 = *state.sigmaMax1, sigmaMin2 = state.sigmaMin2;

    // No base width: M = N = 0 and T2 = −B1 − T1.
    form.SetText("txtm", "0");
    form.SetText("txtn", "0");
    form.SetText("txtt2", "-1.7");
    form.SetText("txtff", "0.3");
    form.ClearWrites();
    EXPECT_EQ(StopReason(form, Class4, state), "基底宽度B2为0，无法计算基底应力");
    EXPECT_EQ(form.Writes(), (Writes{"txtkc", "txtk0"}));
    EXPECT_EQ(form.Text("txtjl"), "OK");
    // New inputs, thrusts and coefficients; the old base pressures.
    EXPECT_EQ(*state.N, 0);
    EXPECT_EQ(*state.T2, -1.7);
    EXPECT_EQ(form.Text("txtkc"), ResultBoxText(std::min(Number(state.Kc1), Number(state.Kc2))));
    EXPECT_EQ(*state.sigmaMax1, sigmaMax1);
    EXPECT_EQ(state.sigmaMin2, sigmaMin2);
}

TEST(Stops, AReadStopKeepsTheFieldsBeforeIt) {
    StabilityRunState state;
    MapForm form = FormWith(WorkedExample);
    RunCheck(form, Class4, state);
    form.SetText("txth", "7");
    form.SetText("txtff", "1e999");
    form.SetText("txtr", "20");
    form.ClearWrites();
    EXPECT_EQ(StopReason(form, Class4, state), "摩擦系数FF超出数值范围");
    EXPECT_EQ(*state.H, 7);
    EXPECT_EQ(*state.N1, 5);
    EXPECT_EQ(*state.FF, 0.4);  // the previous run's
    EXPECT_EQ(state.R, 18);
    EXPECT_TRUE(form.Writes().empty());
}

TEST(Stops, AnAngleTooLargeToTurnIntoRadiansStopsWhileReading) {
    StabilityRunState state;
    MapForm form = FormWith(WorkedExample, {{"txtfa", "1e307"}, {"txtdt", "20"}});
    EXPECT_EQ(StopReason(form, Class4, state), "内摩擦角φ超出数值范围");
    EXPECT_FALSE(state.phi);
    EXPECT_FALSE(state.delta);
    EXPECT_EQ(state.R, 18);
    // The largest angles that do convert come back in the report.
    MapForm large = FormWith(WorkedExample, {{"txtdt", "9e305"}, {"txtfa", "-9e305"}});
    try {
        RunCheck(large, Class4, state);
    } catch (const walls::CalculationStopped&) {
        // The wedge may not take such angles; the run state holds them anyway.
    }
    const std::string line5 = FormatStabilityReport(state, "").Line(5);
    EXPECT_NE(line5.find("内摩擦角（度）φ＝-9E+305   "), std::string::npos) << line5;
    EXPECT_NE(line5.find("外摩擦角（度）δ＝ 9E+305   "), std::string::npos) << line5;
}

TEST(Stops, TheWedgeItself) {
    EarthPressureInput in = WorkedWedge();
    // H1 + A1 + 2·h0 = 0 with H1 + A1 = 9.56.
    try {
        EarthPressure(in, -(in.H1 + in.A1) / 2, 0.5);
        ADD_FAILURE() << "no stop";
    } catch (const walls::CalculationStopped& stop) {
        EXPECT_EQ(stop.Reason(), "H1+A1+2h0为0，无法计算破裂角");
    }
    in.H1 = 0;
    in.A1 = 2;
    in.C1 = 3;
    try {
        EarthPressure(in, 0, 0.5);
        ADD_FAILURE() << "no stop";
    } catch (const walls::CalculationStopped& stop) {
        EXPECT_EQ(stop.Reason(), "墙踵处墙高H1为0，无法计算土压力");
    }
}

TEST(Stops, TheChecksThemselves) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* reason;
    };
    const Case cases[] = {
        {"W + EY = 0", [] { BasePressureCheck(3, 100, 50, 10, -100, 1, 1); },
         "墙重与竖向土压力之和为0，无法计算偏心距"},
        {"B2 = 0", [] { BasePressureCheck(0, 100, 50, 10, 10, 1, 1); }, "基底宽度B2为0，无法计算基底应力"},
        // e = B2/2 when the bracket ΣM + EY·Zx − EX·a is 0.
        {"e = B2/2", [] { BasePressureCheck(2, 100, 0, 10, 20, 1, 2); }, "合力作用于墙趾，无法计算基底应力"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no stop";
        } catch (const walls::CalculationStopped& stop) {
            EXPECT_EQ(stop.Reason(), c.reason) << c.what;
        }
    }
}

// ---------------------------------------------------------------------------
// Garbage in every input box

const char* const InputBoxes[] = {"txth",  "txtn",  "txtm",  "txtb1", "txtt1", "txtt2", "txthd",
                                  "txtn1", "txtff", "txts0", "txtr1", "txta1", "txtm0", "txtbb",
                                  "txtd1", "txtr",  "txtfa", "txtdt", "txtl1"};

constexpr auto Extremes = walls::testing::JoinTexts(
    walls::testing::kNoNumberTexts, walls::testing::kDoubleRangeTexts,
    std::array{"99999999999999999999999999999", "999999999", "-999999999", "1,000", "3."},
    walls::testing::kPartNumberTexts,
    std::array{"3abc", "90", "-90", "180", "45", "360", "1", "2", "-1", "-2", "0.001", "-0.25", "7.56"});

bool IsThreeDecimalForm(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    const std::size_t whole = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == whole || (t[whole] == '0' && i - whole > 1)) return false;
    if (i + 4 != t.size() || t[i] != '.') return false;
    for (++i; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    }
    // A text of only zeros carries no sign.
    return !(t[0] == '-' && t.find_first_of("123456789") == std::string_view::npos);
}

TEST(Garbage, TheFormCheckerKnowsThePicture) {
    for (const char* t : {"0.000", "1.599", "-0.250", "12345.679"}) EXPECT_TRUE(IsThreeDecimalForm(t)) << t;
    for (const char* t : {"", "1.5", "01.500", "-0.000", "1,234.000", " 1.500", "nan", "inf", "1.5000"}) {
        EXPECT_FALSE(IsThreeDecimalForm(t)) << t;
    }
}

bool Finite(const std::optional<double>& v) { return !v || std::isfinite(*v); }

// One run on garbage: it completes or stops, writes a prefix of the boxes in
// order with well-formed texts, leaves only finite numbers in the run state,
// and the report of that state formats.
bool RunAndCheck(MapForm form, int loadClass, const std::string& trace) {
    SCOPED_TRACE(trace);
    StabilityRunState state;
    bool completed = false;
    try {
        RunCheck(form, loadClass, state);
        completed = true;
    } catch (const walls::CalculationStopped& stop) {
        EXPECT_FALSE(stop.Reason().empty());
    } catch (const std::exception& e) {
        ADD_FAILURE() << "a run threw " << e.what();
        return false;
    }
    const Writes full = {"txtkc", "txtk0", "txtjl"};
    const Writes& writes = form.Writes();
    EXPECT_LE(writes.size(), full.size());
    if (writes.size() > full.size()) return completed;
    EXPECT_TRUE(std::equal(writes.begin(), writes.end(), full.begin()));
    EXPECT_EQ(completed, writes.size() == full.size());
    for (const std::string& box : writes) {
        const std::string text = form.Text(box);
        if (box == "txtjl") {
            EXPECT_TRUE(text == "OK" || text == "NO") << text;
        } else {
            // A number, or the words of a wall that cannot slide (overturn).
            const std::string cannot = box == "txtkc" ? CannotSlide : CannotOverturn;
            EXPECT_TRUE(IsThreeDecimalForm(text) || text == cannot) << box << ": " << text.substr(0, 200);
        }
    }
    for (const StabilityRunState::Value* v :
         {&state.H,         &state.N,      &state.M,   &state.B1,  &state.T1,       &state.T2,  &state.N1,
          &state.FF,        &state.sigma0, &state.R1,  &state.A1,  &state.M0,       &state.BB,  &state.D1,
          &state.phi,       &state.delta,  &state.L1,  &state.E1,  &state.EX1,      &state.EY1, &state.sigmaMin1,
          &state.sigmaMax1, &state.E2,     &state.EX2, &state.EY2, &state.sigmaMax2}) {
        EXPECT_TRUE(Finite(*v));
    }
    for (const std::optional<SafetyCoefficient>* c : {&state.Kc1, &state.Ko1, &state.Kc2, &state.Ko2}) {
        EXPECT_TRUE(!*c || Finite((*c)->number));
    }
    EXPECT_TRUE(std::isfinite(state.hd) && std::isfinite(state.R) && std::isfinite(state.sigmaMin2));
    try {
        const std::string report = FormatStabilityReport(state, "").Joined();
        EXPECT_FALSE(ContainsNanOrInf(report));
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the report threw " << e.what();
    }
    return completed;
}

TEST(Garbage, HandPickedExtremesInEveryInputBox) {
    for (int loadClass : {0, Class4, 5}) {
        for (const char* box : InputBoxes) {
            for (const char* text : Extremes) {
                RunAndCheck(FormWith(WorkedExample, {{box, text}}), loadClass,
                            std::string(box) + " = \"" + text + "\" class " + std::to_string(loadClass));
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// Mostly numbers of a wall's size, so that many runs get through.
constexpr walls::testing::TextMix RunMix{
    .maxExponent = 330, .plainLow = -50, .plainHigh = 100, .weights = {2, 1, 4, 0, 1, 1}};

std::string RandomText(std::mt19937& random) { return walls::testing::RandomText(random, Extremes, RunMix); }

TEST(Garbage, SeededRandomRuns) {
    std::mt19937 random(20240612);
    std::bernoulli_distribution retype(0.25);
    std::uniform_int_distribution<int> loadClass(0, 5);
    int completed = 0;
    for (int run = 0; run < 4000; ++run) {
        const Edits edits = walls::testing::RetypeSome(random, InputBoxes, retype, [&] { return RandomText(random); });
        const int cls = loadClass(random);
        const std::string trace =
            walls::testing::EditsTrace("run " + std::to_string(run) + " class " + std::to_string(cls) + ":", edits, 60);
        completed += RunAndCheck(FormWith(WorkedExample, edits), cls, trace);
        if (::testing::Test::HasFailure()) return;
    }
    // The runs reach the end often enough to exercise the checks, not only the stops.
    EXPECT_GT(completed, 500);
}

}  // namespace
}  // namespace retaining_wall
