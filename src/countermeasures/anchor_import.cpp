// The import of an anchor arrangement from XML.

#include <algorithm>
#include <array>
#include <cmath>

#include "model/files/xml_node.h"
#include "model/values/defined_arithmetic.h"
#include "model/values/text_values.h"
#include "orucalc/anchor_data.h"
#include "platform/windows/message_box.h"

namespace oru {
namespace {

// The values under one element. One that is missing or unreadable is empty, 0 or undefined.
class Values {
public:
    explicit Values(CXmlNode& node) : node_(node) {}

    // The text is trimmed here, so the number readers and the comparisons built on it need not
    // deal with blanks around a value.
    CString text(std::string_view tag) const {
        CString found;
        node_.FindData(tag, &found);
        return TrimString(found);
    }
    int integer(std::string_view tag) const { return ConvInt(text(tag)); }
    double real(std::string_view tag, int decimals) const { return ConvDbl(text(tag), decimals, kUndefined); }

    // "x, y"
    CDPoint point(std::string_view tag) const {
        // "12.5,3" gives x 12.5 and y 3. Without a comma the whole text is read as x and y stays
        // undefined, and when x cannot be read y is not tried, so a y never comes back without its
        // x.
        const CString pair = text(tag);
        const auto comma = pair.find(',');
        const auto x = parseNumber(pair.substr(0, comma));
        const auto y = x && comma != pair.npos ? parseNumber(pair.substr(comma + 1)) : std::nullopt;
        return {x.value_or(kUndefined), y.value_or(kUndefined)};
    }

    // The first children of a name: as many as `countTag` says, but at least one.
    std::vector<Values> list(std::string_view tag, std::string_view countTag) const {
        // A count that is missing reads as 0 and so becomes 1, which still picks up a lone element
        // in a file that gives no count.
        const int count = std::max(integer(countTag), 1);
        std::vector<Values> items;
        // Children of other names are passed over without counting, and the list is shorter than
        // the count when the elements run out. GetNextChild takes no argument, so the node itself
        // keeps the position: do not start a second walk over the same node inside this loop.
        for (CXmlNode* child = node_.GetFirstChild(); child && countOf(items) < count;
             child = node_.GetNextChild()) {
            if (child->GetTag() == tag) items.emplace_back(*child);
        }
        return items;
    }

    // An empty optional tells an absent block from one that is there with blank values, and the
    // import skips a step on that difference.
    std::optional<Values> block(std::string_view tag) const {
        CXmlNode* found = node_.FindTag(tag);
        return found ? std::optional(Values(*found)) : std::nullopt;
    }

private:
    // This is a reference, so copies are cheap but valid only as long as the node. In
    // ReadAnchorXML the local document outlives every Values made from it.
    CXmlNode& node_;
};

CAnchorElement readTendon(const Values& info) {
    return {.name = info.text("AncName"),
            .kind = info.text("AncSyubetu"),
            .designation = info.text("AncYobina"),
            .perimeter = info.real("Syutyo", 1),
            .drillDiameter = info.real("Sakukoukei", 0),
            .ultimateForce = info.real("Tus", 1),
            .yieldForce = info.real("Tys", 1)};
}

// The ground between two points; one that lies off it is moved vertically onto it.
CShape groundBetween(const CShape& ground, CDPoint top, CDPoint bottom) {
    constexpr double kOnGround = 0.001;  // m
    // The points are copies, so moving them here leaves the caller's ends alone. Only y changes:
    // with the ground at 5.0 under x = 10, an end at (10, 5.2) becomes (10, 5.0).
    for (CDPoint* end : {&top, &bottom}) {
        if (!end->IsValidPoint() || !ground.IsPointOnline(*end, kOnGround)) end->y = ground.GetY(end->x);
        // An end that is still undefined has no place on the ground, so the area gets an empty
        // line instead of a partial one.
        if (!end->IsValidPoint()) return {};
    }
    return ground.GetShapePointRange(top, bottom);
}

void readArea(const Values& values, const CShape* ground, CAnchorHaitiArea& area) {
    // A negative number of anchors is taken as none.
    area.m_ancCount = std::max(values.integer("AncNum"), 0);
    area.m_bBottomFirst = values.integer("haitiType") == 0;
    area.m_lineType = static_cast<AreaLineType>(values.integer("LineType"));
    area.m_areaPitch = values.real("TateKankaku", 2);
    area.m_offset = values.real("hanare", 3);
    // Only the exclusion at the end where the setting out starts is read. It is added to the
    // offset: 0.5 with an exclusion of 1.2 gives 1.7, and an undefined offset gives 1.2. Without
    // an exclusion the offset stays as read, even if undefined.
    const double exclusion = values.real(area.m_bBottomFirst ? "JyogaiBottom" : "JyogaiTop", 3);
    if (isvalids(exclusion)) area.m_offset = definedOr(area.m_offset, 0) + exclusion;

    const CDPoint top = values.point("TopPoint");
    const CDPoint bottom = values.point("BottomPoint");
    // With another line type, or along the ground when no ground was passed, the area's line is
    // not set here.
    if (area.m_lineType == AreaLineType::Straight) {
        area.setLine({top, bottom});
    } else if (area.m_lineType == AreaLineType::AlongGround && ground) {
        area.setLine(groundBetween(*ground, top, bottom));
    }
}

void readFormula(const Values& conditions, AnchorSettings& settings) {
    constexpr std::array kModes = {SlipAngleMode::Specified, SlipAngleMode::DrawingAverage,
                                   SlipAngleMode::SimpleAverage};
    // The number in the file is an index into kModes, so their order is part of the format. A
    // number outside it leaves the mode that was set before.
    if (const int mode = conditions.integer("SlopeType"); hasIndex(kModes, mode)) {
        settings.m_kakudoType = kModes[mode];
    }
    settings.m_slopeAngle = conditions.real("SlopeValue", 2);
    settings.m_formulaType =
        conditions.integer("FormulaType") == 0 ? AnchorFormula::ReduceDriving : AnchorFormula::AddResisting;

    // With both flags 0 or missing, the effect is not touched and keeps its former value.
    const bool restrains = conditions.integer("Hikitome") != 0;
    const bool tightens = conditions.integer("Simetuke") != 0;
    if (restrains)
        settings.m_yokusiType = tightens ? AnchorEffect::Both : AnchorEffect::Restraining;
    else if (tightens)
        settings.m_yokusiType = AnchorEffect::Tightening;
    settings.m_bTanFaiCross = false;
}

// The file always holds tan φ; "phiType" says whether that or the angle was entered.
void readFriction(const Values& conditions, CAnchor& common) {
    // The value is parsed directly because real() takes a number of decimals, and rounding must
    // wait until it is known which of the two values was entered.
    const double tanPhi = parseNumber(conditions.text("Tanphi")).value_or(kUndefined);
    if (!isvalids(tanPhi)) return;
    if (conditions.integer("phiType") == 0) {
        // The tangent was entered, so it is the one rounded and the angle follows from it
        // unrounded.
        common.m_tanPhi = RoundValue(tanPhi, 5);
        common.m_ancPhi = toDegrees(std::atan(common.m_tanPhi));
    } else {
        // The angle was entered, so it is restored first and the tangent is computed again from
        // it. A stored 0.5774 gives 30.002°, and from that a tangent of about 0.577397, so the two
        // agree.
        common.m_ancPhi = RoundValue(toDegrees(std::atan(tanPhi)), 3);
        common.m_tanPhi = std::tan(toRadians(common.m_ancPhi));
    }
}

void readConditions(const Values& conditions, double fileVersion, bool withTendon, AnchorSettings& settings) {
    CAnchor& common = settings.m_templateAnchor;
    common.m_ancSpacing = conditions.real("SuiheiKankaku", 2);
    common.m_angle = conditions.real("Kakudo", 2);
    readFormula(conditions, settings);
    readFriction(conditions, common);

    settings.m_ancType = conditions.integer("coefficientType") == 0 ? AnchorRank::B : AnchorRank::ANormal;
    settings.m_coefTus = conditions.real("coefficientTusValue", 2);
    settings.m_coefTys = conditions.real("coefficientTysValue", 2);
    settings.m_bCalcTd = false;
    // From version 2 the force has another tag and the alpha values exist. For older files the
    // alpha members stay as Init left them.
    if (fileVersion >= 2) {
        common.m_ancInputTd = conditions.real("Td_v17", 2);
        common.m_alphaH = conditions.real("AlphaH", 1);
        common.m_bAlphaH = conditions.integer("IsAlphaH") != 0;
    } else {
        common.m_ancInputTd = conditions.real("Td", 2);
    }

    settings.m_pullFs = withTendon ? conditions.real("Fs", 1) : kUndefined;
    if (withTendon) {
        common.m_ancTauGround = conditions.real("Tau", 2);
        common.m_ancTauTendon = conditions.real("Taub", 2);
    }
}

// The template holds nothing but what the file gave, so an anchor takes all of it but its own place.
void takeCommonConditions(CAnchor& anchor, const AnchorSettings& settings) {
    // Everything on the anchor but its id and head is overwritten, so values of its own have to be
    // set after this call.
    CAnchor built = settings.m_templateAnchor;
    built.m_ancId = anchor.m_ancId;
    built.m_headPt = anchor.m_headPt;
    built.m_ancCoefTus = settings.m_coefTus;
    built.m_ancCoefTys = settings.m_coefTys;
    built.m_geoPullFs = settings.m_pullFs;
    anchor = std::move(built);
}

// The reaction pressure that all anchors with one share; undefined when they differ.
double commonReaction(const CAnchorArray& anchors) {
    double shared = kUndefined;
    for (const CAnchor* anchor : anchors) {
        // Anchors without a value do not count: 5, undefined, 5 gives 5, while 5 and 6 give
        // undefined.
        if (!isvalids(anchor->m_hanryokuAtu)) continue;
        if (isvalids(shared) && shared != anchor->m_hanryokuAtu) return kUndefined;
        shared = anchor->m_hanryokuAtu;
    }
    return shared;
}

// The file lists the anchors from the top down; a negative value stands for none.
void readEachAnchor(const Values& lengths, CAnchorData& data) {
    CAnchorArray anchors = data.m_areaArray.GetFullAreaAnchor();
    // Values are matched to anchors by position alone, so the anchors must be in the file's order
    // first.
    anchors.SortY(true);
    const auto forEachValue = [&](std::string_view tag, auto take) {
        int index = 0;
        for (const Values& item : lengths.list(tag, "JiyutyoCount")) {
            // The index moves on even when a value is not taken, so 4.5, -1, 6 go to the first and
            // third anchors and the second is left out.
            CAnchor* anchor = anchors.GetAt(index++);
            if (const double value = item.real(tag, 2); anchor && value >= 0) take(*anchor, value);
        }
    };
    // The lengths must come first, because takeCommonConditions replaces the whole anchor and
    // would wipe out a reaction pressure already set.
    forEachValue("Length", [&](CAnchor& anchor, double length) {
        takeCommonConditions(anchor, data);
        anchor.m_inputFree = length;
    });
    forEachValue("HanryokuAtu", [](CAnchor& anchor, double pressure) { anchor.m_hanryokuAtu = pressure; });

    // Building waits until both lists are in, so that it sees the final free length and pressure.
    for (CAnchor* anchor : anchors) anchor->build(data.groundRisesRight());
    data.m_templateAnchor.m_hanryokuAtu = commonReaction(anchors);
}

}  // namespace

void CAnchorData::ReadAnchorXML(const CString& path, CShape* groundLine) {
    CXmlNode document;
    document.OpenXml(path);
    const Values file(document);
    // This test stands before the first change, so a file of another kind leaves the present
    // arrangement untouched.
    if (!file.block("MIRAN_APP_COMMON_DATASTRUCTURE")) {
        showMessageBox(
            {.text = "配置情報を取り込むことができないデータ様式です。", .icon = MessageBox::Icon::None});
        return;
    }

    m_orderFlag = AnchorOrder::TopDown;
    m_areaArray.ResetSize(kAreaCount, m_orderMode != ANC_FLOW_GEOTEXTILE);
    CAnchor& common = m_templateAnchor;
    // `common` is the same template that readConditions reaches through its settings, so clearing
    // it here keeps old values from showing through where the file is silent.
    common.Init();

    bool withTendon = true;
    if (const auto info = file.block("ANCINFO")) {
        // Missing flags read as 0, so a tendon is assumed unless one of them says otherwise.
        withTendon = info->integer("AncTaValid") == 0 && file.integer("BookType") == 0;
        if (withTendon) common.m_element = readTendon(*info);
    }
    if (const auto range = file.block("SlopeRange")) {
        int index = 0;
        for (const Values& values : range->list("AncArea", "SlopeRangeCount")) {
            if (CAnchorHaitiArea* area = m_areaArray.GetAt(index++)) readArea(values, groundLine, *area);
        }
    }
    if (const auto conditions = file.block("Conditions")) {
        // A file that does not state its version is read as version 1.
        readConditions(*conditions, definedOr(file.real("FILE_VERSION", 2), 1), withTendon, *this);
    }
    // These flags need the tendon's data and the conditions, so they are worked out after both
    // blocks.
    if (withTendon) {
        common.m_ancNoTys = !isvalids(common.m_element.yieldForce);
        common.m_ancNoTauTendon = !isvalids(common.m_ancTauTendon) || !isvalids(common.m_element.perimeter);
    }
    if (const auto lengths = file.block("AncLength")) {
        // The anchors are created from the areas, so the areas must have been read. The bond
        // length goes into the template before readEachAnchor copies that to the anchors.
        m_areaArray.CreateAnchorData();
        common.m_ancBondLength = lengths->real("La", 1);
        if (const auto freeLengths = lengths->block("Jiyutyo")) readEachAnchor(*freeLengths, *this);
    }
}

}  // namespace oru
