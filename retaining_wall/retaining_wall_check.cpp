#include "retaining_wall/retaining_wall_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/calculation_stopped.h"
#include "common/number_text.h"

namespace retaining_wall {

namespace {

using walls::CheckedDivide;
using walls::CheckedFinite;
using walls::CheckedNonZero;
using walls::ReadFinite;
using walls::Stop;

// A decimal number text ("-12.3456", "1.5E+15", "1E-05") with the picture
// "###0.000": rounded to three decimals, a value exactly halfway away from
// zero; every digit before the point and at least one, no grouping; "-" in
// front of a negative value unless only zeros remain.
std::string PictureOfDecimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    std::string digits;
    long pointAt = -1;  // digits before the decimal point
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            pointAt = static_cast<long>(digits.size());
        } else {
            digits.push_back(text[i]);
        }
    }
    if (pointAt < 0) pointAt = static_cast<long>(digits.size());
    if (i < text.size()) pointAt += std::strtol(std::string(text.substr(i + 1)).c_str(), nullptr, 10);

    // Whole digits and at least four decimals.
    if (pointAt < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - pointAt), '0');
        pointAt = 1;
    }
    const std::size_t wholeCount = static_cast<std::size_t>(pointAt);
    if (digits.size() < wholeCount + 4) digits.resize(wholeCount + 4, '0');

    std::string kept = digits.substr(0, wholeCount + 3);
    if (digits[wholeCount + 3] >= '5') {
        std::size_t k = kept.size();
        while (k > 0 && kept[k - 1] == '9') kept[--k] = '0';
        if (k == 0) {
            kept.insert(0, 1, '1');
        } else {
            ++kept[k - 1];
        }
    }
    const std::size_t point = kept.size() - 3;
    std::string whole = kept.substr(0, point);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const std::string picture = whole + "." + kept.substr(point);
    const bool onlyZeros = kept.find_first_not_of('0') == std::string::npos;
    return (negative && !onlyZeros ? "-" : "") + picture;
}

// An angle in degrees read with LenientNumber. One so large that it cannot
// go to radians and back stops the run while the boxes are read.
double ReadAngle(const walls::Form& form, std::string_view box, std::string_view reason) {
    const double degrees = ReadFinite(form, box, reason);
    if (!(std::fabs(degrees) <= std::numeric_limits<double>::max() / 180)) Stop(reason);
    return degrees;
}

// x written with at least `decimals` decimals, and with as many more as it
// takes for the text to stand on x's side of the limit: 1.2996 against 1.3
// gives "1.2996", not "1.300". Two different doubles differ within 330
// decimals.
std::string BeyondLimitText(double x, double limit, int decimals) {
    std::string text = walls::FixedDecimals(x, decimals);
    for (int n = decimals + 1; n <= 330; ++n) {
        const double shown = walls::StrictNumber(text).value_or(x);
        if (x < limit ? shown < limit : shown > limit) break;
        text = walls::FixedDecimals(x, n);
    }
    return text;
}

constexpr const char* ZeroH1 = "墙踵处墙高H1为0，无法计算土压力";
constexpr const char* WedgeOverflow = "土压力计算超出数值范围";

}  // namespace

int SelectLoadClass(std::string_view shownText, int loadClass) {
    for (std::size_t i = 0; i < LoadClassItems.size(); ++i) {
        if (shownText == LoadClassItems[i]) return static_cast<int>(i) + 1;
    }
    return loadClass;
}

RoadLoadCaseValues RoadLoadCases(int loadClass, double H1, double A1, double R, double L1) {
    const RoadLoad& load = RoadLoadTable.at(static_cast<std::size_t>(loadClass));
    RoadLoadCaseValues v;
    v.G1 = load.G1;
    v.L01 = load.L01;
    v.G2 = load.G2;
    v.L02 = load.L02;

    // The load spreads at 30° through the fill, but not beyond the wall segment.
    constexpr const char* overflow = "荷载分布长度超出数值范围";
    v.Lb1 = CheckedFinite(v.L01 + 0.577 * (H1 + 2 * A1), overflow);
    v.Lb2 = CheckedFinite(v.L02 + 0.577 * (H1 + 2 * A1), overflow);
    if (v.Lb1 > L1) v.Lb1 = L1;
    if (v.Lb2 > L1) v.Lb2 = L1;

    CheckedNonZero(R, "填料容重R为0，无法计算换算土层厚度");
    constexpr const char* heightOverflow = "换算土层厚度h0超出数值范围";
    v.h01 = CheckedDivide(v.G1 / R, v.Lb1, "汽车荷载分布长度为0，无法计算换算土层厚度", heightOverflow);
    v.h02 = CheckedDivide(v.G2 / R, v.Lb2, "挂车荷载分布长度为0，无法计算换算土层厚度", heightOverflow);

    // The truck strip starts at the back edge of the wall top when there is no
    // embankment above it.
    v.d1 = A1 == 0 ? 0 : 0.5;
    v.d2 = 1.0;
    return v;
}

FailurePlane CriticalPlane(const EarthPressureInput& in, double h0, double d) {
    const double H1 = in.H1, A1 = in.A1, C1 = in.C1, phi = in.phi, psi = in.psi;
    const double tanAlpha = std::tan(in.alpha);

    FailurePlane p;
    // 1. The wedge's geometry term.
    CheckedNonZero(H1 + A1, "H1+A1为0，无法计算破裂角");
    CheckedNonZero(H1 + A1 + 2 * h0, "H1+A1+2h0为0，无法计算破裂角");
    p.A = CheckedFinite(
        (A1 * C1 + 2 * h0 * (C1 + d) - H1 * (H1 + 2 * A1 + 2 * h0) * tanAlpha) / (H1 + A1) / (H1 + A1 + 2 * h0),
        WedgeOverflow);

    // 2.
    const double tanPhi = CheckedNonZero(std::tan(phi), "内摩擦角φ为0，无法计算破裂角");
    const double tanPsi = std::tan(psi);
    const double radicand = CheckedFinite((1 / tanPhi + tanPsi) * (tanPsi + p.A), WedgeOverflow);
    p.Sq = walls::CheckedSqrt(radicand, "破裂角公式中根号内为负，无法计算破裂角");

    // 3. The inclination of the failure plane.
    if (psi > Pi / 2) {
        p.theta = std::atan(-tanPsi - p.Sq);
    } else {
        p.theta = std::atan(-tanPsi + p.Sq);
    }
    return p;
}

EarthThrust EarthPressure(const EarthPressureInput& in, double h0, double d) {
    const double H = in.H, M = in.M, B1 = in.B1, T1 = in.T1, T2 = in.T2, hd = in.hd, N1 = in.N1;
    const double B2 = in.B2, H1 = in.H1, A1 = in.A1, C1 = in.C1;
    const double alpha = in.alpha, phi = in.phi, psi = in.psi, R = in.R;
    const double tanAlpha = std::tan(alpha);

    EarthThrust t;
    // 1 to 3. The failure plane of the wedge under the load.
    const FailurePlane loaded = CriticalPlane(in, h0, d);
    t.A = loaded.A;
    t.Sq = loaded.Sq;
    t.theta = loaded.theta;
    const double tanTheta = std::tan(t.theta);

    // 4. Does the plane, rising from the heel, meet the embankment top beyond
    // the near edge of the load strip?
    t.reachLeft = CheckedFinite(B2 + (H1 + A1) * tanTheta, WedgeOverflow);
    t.reachRight = CheckedFinite(T1 + H * M + B1 + C1 + d, WedgeOverflow);
    t.reachesLoad = t.reachLeft > t.reachRight;

    constexpr const char* zeroTanSum = "tanθ+tanα为0，无法计算土压力";
    constexpr const char* zeroSin = "sin(θ+ψ)为0，无法计算土压力系数K";
    constexpr const char* zeroK1 = "系数K1为0，无法计算土压力作用点";
    if (t.reachesLoad) {
        // 5. The plane cuts through the load strip.
        t.h1 = CheckedDivide(d, tanTheta + tanAlpha, zeroTanSum, WedgeOverflow);
        t.h3 = CheckedFinite((C1 - A1 * tanTheta) / (tanTheta + tanAlpha), WedgeOverflow);
        t.h4 = CheckedFinite(H1 - t.h1 - t.h3, WedgeOverflow);
        t.K = CheckedFinite(
            std::cos(t.theta + phi) * (tanTheta + tanAlpha) / CheckedNonZero(std::sin(t.theta + psi), zeroSin),
            WedgeOverflow);
        CheckedNonZero(H1, ZeroH1);
        t.K1 = CheckedFinite(1 + (2 * A1 / H1) * (1 - t.h3 / 2 / H1) + 2 * h0 * t.h4 / H1 / H1, WedgeOverflow);
        t.E = CheckedFinite(R * H1 * H1 * t.K * t.K1 / 2, WedgeOverflow);
        CheckedNonZero(t.K1, zeroK1);
        t.Zy = CheckedFinite(
            H1 / 3 + (A1 * ((H1 - t.h3) * (H1 - t.h3)) + h0 * t.h4 * (3 * t.h4 - 2 * H1)) / 3 / H1 / H1 / t.K1,
            WedgeOverflow);
    } else {
        // 6. The plane stays short of the load strip, so the wedge carries none
        // of it: its critical plane is the one of steps 1 to 3 without the load
        // terms, the plane of the unloaded wedge's greatest thrust.
        const FailurePlane unloaded = CriticalPlane(in, 0, d);
        t.A0 = unloaded.A;
        t.Sq0 = unloaded.Sq;
        t.theta0 = unloaded.theta;
        const double tanTheta0 = std::tan(t.theta0);
        t.h3 = CheckedDivide(C1 - A1 * tanTheta0, tanTheta0 + tanAlpha, zeroTanSum, WedgeOverflow);
        t.K = CheckedFinite(
            std::cos(t.theta0 + phi) * (tanTheta0 + tanAlpha) / CheckedNonZero(std::sin(t.theta0 + psi), zeroSin),
            WedgeOverflow);
        CheckedNonZero(H1, ZeroH1);
        t.K1 = CheckedFinite(1 + 2 * A1 * (1 - t.h3 / 2 / H1) / H1, WedgeOverflow);
        t.E = CheckedFinite(R * H1 * H1 * t.K * t.K1 / 2, WedgeOverflow);
        CheckedNonZero(t.K1, zeroK1);
        t.Zy = CheckedFinite(H1 / 3 + A1 * ((H1 - t.h3) * (H1 - t.h3)) / 3 / H1 / H1 / t.K1, WedgeOverflow);
    }

    // 7. The back face meets the top of the footing B2 − T2 from the toe, and
    // that top lies hd + B2/N1 above the lowest point of the base.
    CheckedNonZero(N1, "基底坡度N1为0，无法计算土压力作用点");
    t.Zx = CheckedFinite((B2 - T2) - (t.Zy - hd - B2 / N1) * tanAlpha, WedgeOverflow);
    return t;
}

SafetyCoefficient GoverningCoefficient(const SafetyCoefficient& case1, const SafetyCoefficient& case2) {
    if (!case1.number) return case2;
    if (!case2.number) return case1;
    return *case1.number >= *case2.number ? case2 : case1;
}

SafetyCoefficient SlidingCheck(double W, double alpha0, double alpha, double delta, double FF, double E) {
    // The force that drives the wall down its base: where there is none, or
    // the weight holds back more than the thrust pushes, the wall cannot slide.
    const double driving = E * std::cos(alpha + delta + alpha0) - W * std::sin(alpha0);
    if (driving <= 0) return {};
    return {CheckedDivide((W * std::cos(alpha0) + E * std::sin(alpha + delta + alpha0)) * FF, driving,
                          "抗滑移稳定系数Kc超出数值范围")};
}

SafetyCoefficient OverturningCheck(const WeightMoments& m, double EX, double EY, double Zx, double a) {
    // The moment of the thrust that turns the wall about its toe: where there
    // is none, or it turns the wall the other way, the wall cannot overturn.
    if (EX * a <= 0) return {};
    return {CheckedFinite((m.M1 + m.M2 + m.M3 + m.M4 + m.M5 + EY * Zx) / EX / a, "抗倾覆稳定系数Ko超出数值范围")};
}

BasePressure BasePressureCheck(double B2, double W, double sumM, double EX, double EY, double Zx, double a) {
    constexpr const char* overflow = "基底应力超出数值范围";
    BasePressure p;
    CheckedNonZero(W + EY, "墙重与竖向土压力之和为0，无法计算偏心距");
    p.e = CheckedFinite(B2 / 2 - (sumM + EY * Zx - EX * a) / (W + EY), overflow);
    CheckedNonZero(B2, "基底宽度B2为0，无法计算基底应力");
    if (p.e <= B2 / 6) {
        // The resultant within the middle third: a trapezoid of pressure.
        p.sigmaMax = CheckedFinite((W + EY) * (1 + 6 * p.e / B2) / B2, overflow);
        p.sigmaMin = CheckedFinite((W + EY) * (1 - 6 * p.e / B2) / B2, overflow);
    } else {
        // Outside it: a triangle over three times the distance to the toe.
        p.sigmaMin = 0;
        p.sigmaMax = CheckedDivide(2 * (W + EY) / 3, B2 / 2 - p.e, "合力作用于墙趾，无法计算基底应力", overflow);
    }
    return p;
}

std::string ThreeDecimalText(double x) {
    if (!std::isfinite(x)) Stop("数值超出范围，无法显示");
    // Thirty decimals tell a value exactly halfway between two three-decimal
    // values from every other double: a double that is not such a value lies
    // at least 1E-23 away from it. std::to_chars writes them with "." whatever
    // the locale, the same digits printf("%.30f") gives in the C locale.
    // A double has at most 309 whole digits; a sign and a point besides.
    char exact[309 + 2 + 30];
    const auto [end, ec] = std::to_chars(exact, exact + sizeof exact, x, std::chars_format::fixed, 30);
    if (ec != std::errc{}) throw std::logic_error("ThreeDecimalText: buffer too small");
    return PictureOfDecimal(std::string_view(exact, static_cast<std::size_t>(end - exact)));
}

std::string ResultBoxText(double x) {
    // The value rounded to 15 significant digits first; the picture then
    // rounds the decimal number that text states.
    return PictureOfDecimal(walls::GeneralNumberText(x));
}

std::string CoefficientText(const SafetyCoefficient& c, std::string_view cannotText) {
    return c.number ? ResultBoxText(*c.number) : std::string(cannotText);
}

std::string FailedChecksNotice(const StabilityRun& run, double sigma0) {
    std::string failed;
    const auto add = [&failed](const std::string& check) { failed += (failed.empty() ? "" : "，") + check; };
    if (!run.Kc.Passes(KcLimit)) {
        add("Kc=" + BeyondLimitText(*run.Kc.number, KcLimit, 3) + "＜" + walls::GeneralNumberText(KcLimit));
    }
    if (!run.Ko.Passes(KoLimit)) {
        add("Ko=" + BeyondLimitText(*run.Ko.number, KoLimit, 3) + "＜" + walls::GeneralNumberText(KoLimit));
    }
    if (!(run.sigmaMaxG <= sigma0)) {
        add("σmax=" + BeyondLimitText(run.sigmaMaxG, sigma0, 1) + "kPa＞σo=" + walls::GeneralNumberText(sigma0) +
            "kPa");
    }
    return failed.empty() ? failed : "不满足要求：" + failed;
}

StabilityRun RunCheck(walls::Form& form, int loadClass, StabilityRunState& st) {
    StabilityRun run;

    // 1. The nineteen input boxes, in this order. A number beyond the range
    // of a double stops the run where it is read; the fields read before it
    // hold their new values. The two angles are typed in degrees but held in
    // radians, so they are stored only in step 2: a stop before it leaves the
    // last run's angles, which the report prints right.
    st.H = ReadFinite(form, "txth", "墙面高度H超出数值范围");
    st.N = ReadFinite(form, "txtn", "墙背坡度N超出数值范围");
    st.M = ReadFinite(form, "txtm", "墙面坡度M超出数值范围");
    st.B1 = ReadFinite(form, "txtb1", "墙顶宽度B1超出数值范围");
    st.T1 = ReadFinite(form, "txtt1", "墙趾宽度T1超出数值范围");
    st.T2 = ReadFinite(form, "txtt2", "墙趾宽度T2超出数值范围");
    st.hd = ReadFinite(form, "txthd", "墙趾高度hd超出数值范围");
    st.N1 = ReadFinite(form, "txtn1", "墙底坡度N1超出数值范围");
    st.FF = ReadFinite(form, "txtff", "摩擦系数FF超出数值范围");
    st.sigma0 = ReadFinite(form, "txts0", "承载力σo超出数值范围");
    st.R1 = ReadFinite(form, "txtr1", "砌体容重R1超出数值范围");
    st.A1 = ReadFinite(form, "txta1", "填土高度A1超出数值范围");
    st.M0 = ReadFinite(form, "txtm0", "路堤边坡M0超出数值范围");
    st.BB = ReadFinite(form, "txtbb", "路基宽度BB超出数值范围");
    st.D1 = ReadFinite(form, "txtd1", "路肩宽度D1超出数值范围");
    st.R = ReadFinite(form, "txtr", "填料容重R超出数值范围");
    const double phiDegrees = ReadAngle(form, "txtfa", "内摩擦角φ超出数值范围");
    const double deltaDegrees = ReadAngle(form, "txtdt", "外摩擦角δ超出数值范围");
    st.L1 = ReadFinite(form, "txtl1", "挡墙长度L1超出数值范围");

    // 2. Degrees to radians.
    st.phi = phiDegrees * Pi / 180;
    st.delta = deltaDegrees * Pi / 180;

    const double H = *st.H, N = *st.N, M = *st.M, B1 = *st.B1, T1 = *st.T1, T2 = *st.T2, hd = st.hd;
    const double N1 = *st.N1, FF = *st.FF, sigma0 = *st.sigma0, R1 = *st.R1, A1 = *st.A1, M0 = *st.M0;
    const double R = st.R, phi = *st.phi, delta = *st.delta, L1 = *st.L1;

    // 3 to 7. The section's derived values.
    run.alpha = std::atan(N);
    run.C1 = CheckedFinite(A1 * M0, "路堤边坡宽度C1超出数值范围");
    const double alpha = run.alpha, C1 = run.C1;
    run.B2 = CheckedFinite(H * (M + N) + T1 + T2 + B1, "基底宽度B2超出数值范围");
    const double B2 = run.B2;
    run.H1 = CheckedFinite(H + hd + B2 / CheckedNonZero(N1, "墙底坡度N1为0，无法计算墙踵处墙高H1"),
                           "墙踵处墙高H1超出数值范围");
    const double H1 = run.H1;

    // 8. The road load of the class as equivalent layers of fill.
    run.road = RoadLoadCases(loadClass, H1, A1, R, L1);

    // 9.
    run.psi = CheckedFinite(phi + alpha + delta, "角度ψ超出数值范围");
    const EarthPressureInput wedge{.H = H,
                                   .M = M,
                                   .B1 = B1,
                                   .T1 = T1,
                                   .T2 = T2,
                                   .hd = hd,
                                   .N1 = N1,
                                   .B2 = B2,
                                   .H1 = H1,
                                   .A1 = A1,
                                   .C1 = C1,
                                   .alpha = alpha,
                                   .phi = phi,
                                   .psi = run.psi,
                                   .R = R};

    // 10. Load case 1, the truck.
    run.case1 = EarthPressure(wedge, run.road.h01, run.road.d1);
    st.E1 = run.case1.E;
    st.EX1 = run.case1.E * std::cos(alpha + delta);
    st.EY1 = run.case1.E * std::sin(alpha + delta);

    // 11. Load case 2, the trailer or crawler.
    run.case2 = EarthPressure(wedge, run.road.h02, run.road.d2);
    st.E2 = run.case2.E;
    st.EX2 = run.case2.E * std::cos(alpha + delta);
    st.EY2 = run.case2.E * std::sin(alpha + delta);

    // 12. The section per metre of wall and its weight.
    constexpr const char* sectionOverflow = "墙身截面面积超出数值范围";
    run.S1 = CheckedFinite(H * M * H / 2, sectionOverflow);
    run.S2 = CheckedFinite(B1 * H, sectionOverflow);
    run.S3 = CheckedFinite(H * H * N / 2, sectionOverflow);
    run.S4 = CheckedFinite(hd * B2, sectionOverflow);
    run.S5 = CheckedFinite((B2 / N1) * B2 / 2, sectionOverflow);
    run.S = CheckedFinite(run.S1 + run.S2 + run.S3 + run.S4 + run.S5, sectionOverflow);
    run.W = CheckedFinite(run.S * R1, "墙身重量W超出数值范围");
    const double S1 = run.S1, S2 = run.S2, S3 = run.S3, S4 = run.S4, S5 = run.S5, W = run.W;

    // 13. The inclination of the base.
    run.alpha0 = std::atan(1 / N1);
    const double alpha0 = run.alpha0;

    // 14. Sliding.
    st.Kc1 = SlidingCheck(W, alpha0, alpha, delta, FF, *st.E1);
    st.Kc2 = SlidingCheck(W, alpha0, alpha, delta, FF, *st.E2);

    // 15. Moments of the weight about the toe.
    constexpr const char* momentOverflow = "墙身重力矩超出数值范围";
    WeightMoments& m = run.moments;
    m.M1 = CheckedFinite(R1 * S1 * (T1 + H * M * 2 / 3), momentOverflow);
    m.M2 = CheckedFinite(R1 * S2 * (T1 + H * M + B1 / 2), momentOverflow);
    m.M3 = CheckedFinite(R1 * S3 * (T1 + H * M + B1 + H * N / 3), momentOverflow);
    m.M4 = CheckedFinite(R1 * S4 * B2 / 2, momentOverflow);
    m.M5 = CheckedFinite(R1 * S5 * B2 * 2 / 3, momentOverflow);
    m.sum = CheckedFinite(m.M1 + m.M2 + m.M3 + m.M4 + m.M5, momentOverflow);

    // 16. Overturning; the lever arm of the thrust above the toe.
    const double a1 = run.case1.Zy - B2 / N1;
    const double a2 = run.case2.Zy - B2 / N1;
    st.Ko1 = OverturningCheck(m, *st.EX1, *st.EY1, run.case1.Zx, a1);
    st.Ko2 = OverturningCheck(m, *st.EX2, *st.EY2, run.case2.Zx, a2);

    // 17. The smaller coefficient of the two cases governs.
    run.Kc = GoverningCoefficient(*st.Kc1, *st.Kc2);
    run.Ko = GoverningCoefficient(*st.Ko1, *st.Ko2);

    // 18.
    form.SetText("txtkc", CoefficientText(run.Kc, CannotSlide));
    form.SetText("txtk0", CoefficientText(run.Ko, CannotOverturn));

    // 19. Pressure under the base.
    run.base1 = BasePressureCheck(B2, W, m.sum, *st.EX1, *st.EY1, run.case1.Zx, a1);
    st.sigmaMax1 = run.base1.sigmaMax;
    st.sigmaMin1 = run.base1.sigmaMin;
    run.base2 = BasePressureCheck(B2, W, m.sum, *st.EX2, *st.EY2, run.case2.Zx, a2);
    st.sigmaMax2 = run.base2.sigmaMax;
    st.sigmaMin2 = run.base2.sigmaMin;

    // 20.
    run.sigmaMaxG = *st.sigmaMax1 > *st.sigmaMax2 ? *st.sigmaMax1 : *st.sigmaMax2;

    // 21. The conclusion, from the values as computed.
    run.ok = run.Kc.Passes(KcLimit) && run.Ko.Passes(KoLimit) && run.sigmaMaxG <= sigma0;
    form.SetText("txtjl", run.ok ? ConclusionOk : ConclusionNo);
    if (!run.ok) form.Notify(FailedChecksNotice(run, sigma0));
    return run;
}

}  // namespace retaining_wall
