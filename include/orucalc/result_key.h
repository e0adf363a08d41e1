#pragma once

#include <array>

#include "orucalc/result_key_parts.h"
#include "orucalc/strength_key.h"
#include "platform/base/text.h"

namespace oru {

class CCase;
class CRepeateKeyVer6;

/// What both forms of the result key hold and do: the conditions of a search, and the choices that
/// filter, select and colour its results.
class ResultKeyBase {
public:
    SearchConditions conditions;
    ResultFilters filters;
    CoordinateRange xRange;
    CoordinateRange yRange;
    GridDisplay display;
    /// Results are judged by the safety factor after the countermeasure.
    bool countermeasure = false;
    /// Results are those of a back analysis: the C0 and φ0 filters replace those of Fs, Fs(A), Pr and T.
    bool backAnalysis = false;
    /// The safety factor Fs0 that the back analysis assumes.
    double backAnalysisFs = 1;
    /// Stored for the host.
    int hostInteger = 0;
    /// Stored for the host.
    std::array<ValueCode, 4> hostValueCodes{ValueCode::SlipLength, ValueCode::MeanGradient, ValueCode::Pr,
                                            ValueCode::Fs};

    /// The loading mode.
    LoadingMode GetQuake() const { return conditions.loading; }
    /// Sets the loading mode.
    void SetQuake(LoadingMode loading) { conditions.loading = loading; }
    /// Whether the seismic values are both computed and shown.
    bool showsSeismic() const { return hasSeismic(conditions.loading) && display.seismic; }
    /// The code of the safety factor that results are judged by.
    ValueCode fsCode(bool seismic) const;
    /// The code of the required restraining force.
    static ValueCode prCode(bool seismic) { return seismic ? ValueCode::PrSeismic : ValueCode::Pr; }
    /// The code of the item shown, in the value set shown.
    ValueCode shownCode() const {
        return display.showsFs() ? fsCode(showsSeismic()) : prCode(showsSeismic());
    }
    /// Writes the calculation conditions into a case.
    void SetParamToCase(CCase* target) const;

    /// Switches every result filter off and lists all trial circles; bounds and ranges stay.
    void SetNoFilter();
    /// Whether a result passes the filter of the safety factor.
    bool IsFilt_Fs(double normal, double seismic) const { return admits(filters.fs, normal, seismic); }
    /// ... of the safety factor after the countermeasure.
    bool IsFilt_AncFs(double normal, double seismic) const { return admits(filters.ancFs, normal, seismic); }
    /// ... of the required restraining force.
    bool IsFilt_Pr(double normal, double seismic) const { return admits(filters.pr, normal, seismic); }
    /// ... of the driving force.
    bool IsFilt_T(double normal, double seismic) const { return admits(filters.t, normal, seismic); }
    /// ... of the depth (m).
    bool IsFilt_Depth(double depth) const { return filters.depth.admits(depth); }
    /// ... of the cohesion intercept.
    bool IsFilt_C0(double c0) const { return filters.c0.admits(c0); }
    /// ... of the friction-angle intercept (degrees).
    bool IsFilt_Fai0(double phi0) const { return filters.phi0.admits(phi0); }
    /// ... of the yield seismic coefficient.
    bool IsFilt_Ky(double ky) const { return filters.ky.admits(ky); }

    /// Default gradation colour 0 to 4.
    static COLORREF GetContourColorDefault(int level) { return Gradation::kDefaultColours.at(level); }
    /// The gradation colour of a value of the item shown.
    COLORREF GetColor(double value) const { return display.gradation().colourOf(value); }
    /// The contour level under a value of the item shown.
    double RoundForContour(double value) const;

    /// The display caption of the filter of the safety factor, such as "1.000≦Fs≦1.400"; empty without
    /// bounds.
    CString GetHyouji_Fs() const;
    /// ... of the safety factor after the countermeasure.
    CString GetHyouji_AncFs() const;
    /// ... of the required restraining force.
    CString GetHyouji_Pr() const;
    /// ... of the driving force.
    CString GetHyouji_T() const;
    /// ... of the depth.
    CString GetHyouji_Depth() const;
    /// ... of the cohesion intercept.
    CString GetHyouji_C0() const;
    /// ... of the friction-angle intercept.
    CString GetHyouji_Fai0() const;
    /// ... of the yield seismic coefficient.
    CString GetHyouji_Ky() const;
    /// Builds a display caption.
    static CString GetHyouji_Common(const CString& name, bool hasLower, bool hasUpper, bool exclusive,
                                    const CString& lower, const CString& upper);
    /// The caption of the X and Y ranges.
    CString GetHyoujiRangeXY() const;

    /// The print caption of the filter of the safety factor, such as "1.000 以上、1.400 以下".
    CString GetPrintMoji_Fs() const;
    /// ... of the safety factor after the countermeasure.
    CString GetPrintMoji_AncFs() const;
    /// ... of the required restraining force.
    CString GetPrintMoji_Pr() const;
    /// ... of the driving force.
    CString GetPrintMoji_T() const;
    /// ... of the depth.
    CString GetPrintMoji_Depth() const;
    /// ... of the cohesion intercept.
    CString GetPrintMoji_C0() const;
    /// ... of the friction-angle intercept.
    CString GetPrintMoji_Fai0() const;
    /// ... of the yield seismic coefficient.
    CString GetPrintMoji_Ky() const;
    /// Builds a print caption; a depth has words of its own. The first text is not used.
    static CString GetPrintMoji_Common(const CString&, const CString& unit, ValueCode item, bool hasLower,
                                       bool hasUpper, bool exclusive, const CString& lower,
                                       const CString& upper);

    friend bool operator==(const ResultKeyBase&, const ResultKeyBase&) = default;

protected:
    /// Whether the lower or the upper bound of a filter is in force.
    bool IsValid_Fs(bool upper) const { return filters.fs.hasBound(upper); }
    bool IsValid_AncFs(bool upper) const { return filters.ancFs.hasBound(upper); }
    bool IsValid_Pr(bool upper) const { return filters.pr.hasBound(upper); }
    bool IsValid_T(bool upper) const { return filters.t.hasBound(upper); }
    bool IsValid_Depth(bool upper) const { return filters.depth.hasBound(upper); }
    bool IsValid_C0(bool upper) const { return filters.c0.hasBound(upper); }
    bool IsValid_Fai0(bool upper) const { return filters.phi0.hasBound(upper); }
    bool IsValid_Ky(bool upper) const { return filters.ky.hasBound(upper); }

    /// −1 below the gradation of the item shown, 1 above it, 0 within.
    int sideOfGradation(double value) const;

private:
    bool admits(const BoundFilter& filter, double normal, double seismic) const {
        return filter.admits(normal, seismic, conditions.loading);
    }
};

/// The settings that a result key keeps apart for each of the host's four modes.
struct CRepeateKeyMode {
    static constexpr int kCount = 4;
    /// The mode that searches for the least yield seismic coefficient.
    static constexpr int kYieldMode = 1;

    bool countermeasure = false;
    FormulaType formula = FormulaType::Fellenius;
    ResultsPerNode perNode = ResultsPerNode::All;
    bool prFilter = false;
    bool kyFilter = false;
    bool tFilter = false;
    bool ancFsFilter = false;
    bool excludeOverhang = false;
    bool excludeAbnormal = false;
    int hostFilter = 0;
    bool porePressure = true;
    LoadingMode loading = LoadingMode::Normal;
    double plannedFs = 1.2;
    double plannedFsSeismic = 1.2;
    double kh = 0;

    /// The defaults of a mode.
    void Init(int mode);
    /// Stores or loads the record.
    void Serialize(CArchive& ar);
    friend bool operator==(const CRepeateKeyMode&, const CRepeateKeyMode&) = default;
};

/// What CRepeateKey::ParameterCleaning does with the loading mode.
enum class LoadingRule {
    Take = 0,        ///< takes the record's
    TakeSingle = 1,  ///< takes the record's, but "normal and seismic" as "normal only"
    Keep = 2,        ///< keeps the key's
};

/// The result key of an analysis case.
class CRepeateKey : public ResultKeyBase {
public:
    /// For the host's own drawing of slip lines; see CRepMeshPoint::GetArcDrawColor.
    ArcColouring arcColouring;
    /// What ParameterKeeping has kept.
    std::array<CRepeateKeyMode, CRepeateKeyMode::kCount> modes;

    CRepeateKey();
    /// Gives every member its default.
    void InitRepKey() { *this = {}; }
    /// Copies another key; null changes nothing.
    void Copy(const CRepeateKey* source);
    /// Takes what a fixed-layout key holds; the mode records and the arc colouring stay.
    void Copy(const CRepeateKeyVer6* source);

    /// −1 below the gradation of the item shown, 1 above it, 0 within.
    int IsOutOfRage(double value) const { return sideOfGradation(value); }

    /// Keeps the current settings in the record of mode 0 to 3, as far as that mode allows them.
    void ParameterKeeping(int mode);
    /// Makes the settings of a mode's record the current ones.
    void ParameterCleaning(int mode, LoadingRule rule);
    /// Replaces in a mode's record what that mode does not allow.
    void ParameterFiltering(int mode);

    /// Stores or loads the key. What an old document lacks mostly keeps its value.
    void Serialize(CArchive& ar);
    friend bool operator==(const CRepeateKey&, const CRepeateKey&) = default;
};

/// A result key of fixed layout, with the strength choice of its search.
class CRepeateKeyVer6 : public ResultKeyBase {
public:
    CRepStrengthKey strength;

    /// Gives every member its default.
    void InitRepKey() { *this = {}; }
    /// Copies another key; null changes nothing.
    void Copy(const CRepeateKeyVer6* source);
    /// Takes a case's result key and strength key; a null key changes nothing.
    void Copy(const CRepeateKey* key, const CRepStrengthKey* strengthKey);
    /// Takes a key's formula for a countermeasure calculation under normal loading.
    void SetCalcSikiToAnchor(const CRepeateKey* key, const CRepStrengthKey* strengthKey);

    /// −1 below the gradation of the item shown, 1 above it, 0 within.
    int IsOutOfRange(double value) const { return sideOfGradation(value); }

    /// Stores or loads the key.
    void Serialize(CArchive& ar);
    friend bool operator==(const CRepeateKeyVer6&, const CRepeateKeyVer6&) = default;
};

}  // namespace oru
