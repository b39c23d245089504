#pragma once
// The stability check of a gravity masonry retaining wall below a road
// embankment: one "运行". Plain C++: the handler reads the window's input boxes
// and writes its result boxes through a Form; the run state and the road-load
// class belong to the main window and are handed in.
//
// Everything is held in double precision, π is 3.1415926, and every formula is
// evaluated from left to right as written (a/b/c is (a/b)/c).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/form.h"

namespace retaining_wall {

// π as this program takes it, for degrees to radians and for π/2.
inline constexpr double Pi = 3.1415926;

// The items of the road-load list cbohz, in the list's order; item i sets the
// road-load class i + 1. The comma is the plain comma.
inline constexpr std::array<const char*, 5> LoadClassItems = {
    "墙顶无荷载", "汽10,履带50", "汽15,挂80", "汽20,挂100", "汽超20,挂120",
};

// The road-load class of the list's pick: the class of the first item whose
// text equals shownText exactly (no trimming, no case folding); loadClass
// unchanged when none does. Classes run 1 to 5; 0 means no pick yet.
int SelectLoadClass(std::string_view shownText, int loadClass);

// Vehicle loads per metre of the strip's breadth (kN/m) and strip lengths
// along the wall (m): case 1 the truck, case 2 the trailer or crawler.
struct RoadLoad {
    double G1, L01, G2, L02;
};

// Indexed by the road-load class 0 to 5; class 0 (no pick yet) and class 1
// (no load on the wall top) carry no load.
inline constexpr std::array<RoadLoad, 6> RoadLoadTable = {{
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {65.22, 4.2, 156.25, 4.5},
    {72.72, 4.2, 250, 6.6},
    {109.09, 5.6, 312.5, 6.6},
    {200, 13, 375, 6.6},
}};

// The road load of both cases as an equivalent layer of backfill.
struct RoadLoadCaseValues {
    double G1 = 0, L01 = 0, G2 = 0, L02 = 0;
    double Lb1 = 0, Lb2 = 0;  // spread lengths, capped at L1, m
    double h01 = 0, h02 = 0;  // equivalent heights, m
    double d1 = 0, d2 = 0;    // distances of the load strips beyond the slope's crest, m
};

// Spread lengths, equivalent heights and load distances of the class.
// Stops when R is 0 or a spread length is 0. A class outside 0 to 5 is a
// programming error (std::out_of_range).
RoadLoadCaseValues RoadLoadCases(int loadClass, double H1, double A1, double R, double L1);

// What the trial wedge needs of the wall, the embankment and the backfill.
struct EarthPressureInput {
    double H = 0, M = 0, B1 = 0, T1 = 0, T2 = 0, hd = 0, N1 = 0;
    double B2 = 0, H1 = 0, A1 = 0, C1 = 0;
    double alpha = 0, phi = 0, psi = 0;  // rad
    double R = 0;                        // kN/m³
};

// The critical failure plane of a wedge whose top carries the layer h0 from
// the distance d beyond the slope's crest on.
struct FailurePlane {
    double A = 0, Sq = 0;
    double theta = 0;  // inclination from the vertical, rad
};

// The failure plane of the wedge in closed form. Stops where H1 + A1 or
// H1 + A1 + 2·h0 is 0, φ is 0, or the root has a negative argument.
FailurePlane CriticalPlane(const EarthPressureInput& in, double h0, double d);

// The active thrust of one load case by Coulomb's wedge in closed form, with
// the working values of the wedge.
struct EarthThrust {
    double A = 0, Sq = 0, theta = 0;       // the plane found with the load terms
    double reachLeft = 0, reachRight = 0;  // the two sides of the reach test, m
    bool reachesLoad = false;              // the failure plane reaches the load strip
    // A plane that misses the load strip bounds a wedge that carries none of
    // it: the thrust then comes from the plane found again with h0 = 0. All 0
    // when the plane reaches the load.
    double A0 = 0, Sq0 = 0, theta0 = 0;
    double h1 = 0, h3 = 0, h4 = 0;  // h1 is 0 when the plane misses the load
    double K = 0, K1 = 0;
    double E = 0;   // kN/m
    double Zy = 0;  // height of the point of action above the heel's lowest point, m
    double Zx = 0;  // its distance from the toe, m
};

// The wedge for the equivalent height h0 and load distance d of one case.
EarthThrust EarthPressure(const EarthPressureInput& in, double h0, double d);

// The safety coefficient of one load case against sliding or overturning.
// Where the force that would drive the wall down its base (for overturning,
// the moment EX·a of the thrust about the toe) is 0 or acts the other way,
// the wall cannot slide (overturn) under that case: the coefficient has no
// number, and the case passes that check.
struct SafetyCoefficient {
    std::optional<double> number;  // none: the wall cannot slide (overturn)

    // The number reaches the limit, or the wall cannot slide (overturn).
    bool Passes(double limit) const { return !number || *number >= limit; }
};

// The limits the conclusion checks Kc and Ko against.
inline constexpr double KcLimit = 1.3;
inline constexpr double KoLimit = 1.5;

// What txtkc, txtk0 and the report show in place of the number of a wall that
// cannot slide, or cannot overturn.
inline constexpr const char* CannotSlide = "不滑移";
inline constexpr const char* CannotOverturn = "不倾覆";

// The coefficient that governs of the two load cases': the smaller number,
// case 2's when the numbers are equal. A case that cannot slide (overturn)
// gives way to the other's number; when neither case can, neither has one.
SafetyCoefficient GoverningCoefficient(const SafetyCoefficient& case1, const SafetyCoefficient& case2);

// Sliding along the base, which falls towards the heel at α0.
SafetyCoefficient SlidingCheck(double W, double alpha0, double alpha, double delta, double FF, double E);

// Moments of the wall's weight about the toe, kN·m/m.
struct WeightMoments {
    double M1 = 0, M2 = 0, M3 = 0, M4 = 0, M5 = 0;
    double sum = 0;  // ΣM
};

// Overturning about the toe; a = Zy − B2/N1 is the thrust's lever arm.
SafetyCoefficient OverturningCheck(const WeightMoments& m, double EX, double EY, double Zx, double a);

struct BasePressure {
    double e = 0;         // eccentricity from the middle of the base, towards the toe, m
    double sigmaMax = 0;  // kPa
    double sigmaMin = 0;  // kPa
};

BasePressure BasePressureCheck(double B2, double W, double sumM, double EX, double EY, double Zx, double a);

// The picture "###0.000" of the value itself: rounded to three decimals (a
// value exactly halfway away from zero), every digit before the point and at
// least one, no grouping, no blanks, "-" before a negative value; a result of
// only zeros carries no sign. Stops on a value that is not finite.
std::string ThreeDecimalText(double x);

// The text of txtkc and txtk0: the number first rounded to 15 significant
// digits (GeneralNumberText), then the decimal value that text states written
// with the picture "###0.000" (0.9995 shows 1.000). Stops on a value that is
// not finite.
std::string ResultBoxText(double x);

// The text of txtkc or txtk0 for a coefficient: the ResultBoxText of its
// number, or cannotText when it has none.
std::string CoefficientText(const SafetyCoefficient& c, std::string_view cannotText);

// What the last run read and computed, kept by the main window until the
// program ends and printed by the report. A field no run has set yet has no
// value (it counts as 0 where a later step of a stopped run would use it);
// hd, R and σmin of load case 2 are plain numbers that start at 0.
struct StabilityRunState {
    using Value = std::optional<double>;

    // Inputs, in the order a run reads them.
    Value H, N, M, B1, T1, T2;
    double hd = 0;
    Value N1, FF, sigma0, R1, A1, M0, BB;
    Value D1;  // the shoulder width as typed (the load distances are not stored here)
    double R = 0;
    Value phi, delta;  // rad
    Value L1;

    // Load case 1, the truck.
    Value E1, EX1, EY1;
    std::optional<SafetyCoefficient> Kc1, Ko1;
    Value sigmaMin1, sigmaMax1;
    // Load case 2, the trailer or crawler.
    Value E2, EX2, EY2;
    std::optional<SafetyCoefficient> Kc2, Ko2;
    double sigmaMin2 = 0;
    Value sigmaMax2;
};

// The working values of one run, which nothing reads after it (tests and
// benchmarks look at them).
struct StabilityRun {
    double alpha = 0, C1 = 0, B2 = 0, H1 = 0, psi = 0;
    RoadLoadCaseValues road;
    EarthThrust case1, case2;
    double S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0, S = 0;
    double W = 0;       // kN/m
    double alpha0 = 0;  // rad
    WeightMoments moments;
    SafetyCoefficient Kc, Ko;  // the governing ones
    BasePressure base1, base2;
    double sigmaMaxG = 0;
    bool ok = false;  // the conclusion "OK"
};

// The conclusion texts of txtjl.
inline constexpr const char* ConclusionOk = "OK";
inline constexpr const char* ConclusionNo = "NO";

// The notice of a run whose conclusion is "NO": the checks that fail, each
// with its value against its limit, for example "不满足要求：Kc=1.199＜1.3，
// σmax=273.6kPa＞σo=250kPa". Kc and Ko show three decimals, σmax one, and
// more where fewer would not show the value on its side of the limit
// (1.2996 against 1.3). Empty when every check passes.
std::string FailedChecksNotice(const StabilityRun& run, double sigma0);

// The click of "运行": reads the nineteen input boxes (LenientNumber), takes
// the road-load class, writes the run state field by field as the run goes,
// then txtkc and txtk0, and last txtjl; a conclusion "NO" leaves the
// FailedChecksNotice for the status line. Where the data leave the calculation
// no way on it throws walls::CalculationStopped with the reason; the fields
// and boxes written before the stop keep their new values, the rest their old.
StabilityRun RunCheck(walls::Form& form, int loadClass, StabilityRunState& state);

}  // namespace retaining_wall
