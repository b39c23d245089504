#pragma once
// The stability checker's window as it opens: every box the run reads or
// writes with its design text " " (one blank), and the road-load list with
// the empty text it shows once its items are filled in.

#include <string>
#include <utility>
#include <vector>

#include "common/form.h"

namespace retaining_wall {

inline walls::MapForm RetainingWallDesignForm() {
    return walls::MapForm({
        // Inputs, left column.
        {"txth", " "},   // H, height of the wall face, m
        {"txtn", " "},   // N, back batter 1:N, signed
        {"txtm", " "},   // M, face batter 1:M
        {"txtb1", " "},  // B1, top width, m
        {"txtt1", " "},  // T1, toe projection of the footing, m
        {"txtt2", " "},  // T2, heel projection of the footing, m
        {"txthd", " "},  // hd, footing thickness, m
        {"txtn1", " "},  // N1, base slope 1:N1 (999999999: horizontal)
        {"txtr1", " "},  // R1, unit weight of the masonry, kN/m³
        {"txta1", " "},  // A1, height of the fill above the wall top, m
        // Inputs, right column.
        {"txtm0", " "},  // M0, embankment slope 1:M0
        {"txtbb", " "},  // BB, width of the roadbed, m
        {"txtd1", " "},  // D1, width of the road shoulder, m
        {"txtr", " "},   // R, unit weight of the backfill, kN/m³
        {"txtfa", " "},  // φ, internal friction angle, degrees
        {"txtdt", " "},  // δ, wall friction angle, degrees
        {"txtl1", " "},  // L1, length of the wall segment, m
        {"txtff", " "},  // FF, friction coefficient of the base
        {"txts0", " "},  // σo, allowable bearing capacity, kPa
        {"cbohz", ""},   // the road-load list, no item chosen
        // Results.
        {"txtkc", " "},  // Kc
        {"txtk0", " "},  // Ko
        {"txtjl", " "},  // conclusion
    });
}

// Texts typed into boxes by name.
using BoxTexts = std::vector<std::pair<std::string, std::string>>;

// The wall of the worked example: a 6 m gravity wall under a 2 m embankment.
inline const BoxTexts& WorkedExampleTexts() {
    static const BoxTexts texts = {
        {"txth", "6"},    {"txtn", "0.25"}, {"txtm", "0.05"},  {"txtb1", "1.2"}, {"txtt1", "0.5"},
        {"txtt2", "0.3"}, {"txthd", "0.8"}, {"txtn1", "5"},    {"txtff", "0.4"}, {"txts0", "300"},
        {"txtr1", "23"},  {"txta1", "2"},   {"txtm0", "1.5"},  {"txtbb", "8.5"}, {"txtd1", "0.75"},
        {"txtr", "18"},   {"txtfa", "35"},  {"txtdt", "17.5"}, {"txtl1", "10"},
    };
    return texts;
}

// The report of the worked example's run with "汽20,挂100", line by line.
inline const std::vector<std::string>& WorkedExampleReportLines() {
    static const std::vector<std::string> lines = {
        std::string(19, ' ') + "Brandock",
        "墙面高度（m）H＝ 6   墙背坡度1：N＝ .25   墙面坡度1：M＝ .05   墙顶宽度（m）B1＝ 1.2   ",
        "墙趾宽度（m）T1＝ .5   墙趾宽度（m）T2＝ .3   墙趾高度（m）hd＝ .8   基底坡度1：N1＝ 5   ",
        "砌体容重（KN/m3）R1＝ 23   填土高度（m）A1＝ 2   路堤边坡1：M0＝ 1.5   路基宽度（m）BB＝ 8.5   ",
        "土路肩宽度（m）D1＝ .75   填料容重（KN/m3）R＝ 18   内摩擦角（度）φ＝ 35   外摩擦角（度）δ＝ 17.5   ",
        "基底摩擦系数FF＝ .4   地基承载力（KPa）σo＝ 300   挡土墙分段长度（m）L1＝ 10   设计荷载＝汽20,挂100",
        "汽车荷载＝",
        "主动土压力E＝281.435  EX＝239.869  EY=147.201  Kc=1.784  ",
        "ko=2.564  σmin=18.659  σmax=265.622  ",
        "挂车荷载＝",
        "主动土压力E＝308.039  EX＝262.544  EY=161.116  Kc=1.599  ",
        "ko=2.500  σmin=18.035  σmax=273.569  ",
    };
    return lines;
}

// The design form with boxes typed over, first typed then more; the typing is
// not counted as writes.
inline walls::MapForm DesignFormWith(const BoxTexts& typed, const BoxTexts& more = {}) {
    walls::MapForm form = RetainingWallDesignForm();
    for (const auto& [box, text] : typed) form.SetText(box, text);
    for (const auto& [box, text] : more) form.SetText(box, text);
    form.ClearWrites();
    return form;
}

}  // namespace retaining_wall
