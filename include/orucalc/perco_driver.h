#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/shapes/topograph.h"
#include "orucalc/perco_records.h"
#include "orucalc/perco_result.h"

namespace oru {

class CArcCase;
class CCase;
class CConditionList;
class CListBox;
class CRepeatList;
class CWnd;

/// Couples a document's stability calculation with the external seepage programs. The host writes the
/// settings, which are public members, and drives each step:
///
///     driver.SetOrudata(&conditions, &analysisCase, &arcCase, &list);
///     driver.CopyDataModelForCalc();  // the drains become strata
///     driver.SetOrudata(&conditions, &analysisCase, &arcCase, &list);
///     const bool written = driver.ConvertPwToQsf(dataFile);
///     driver.BackOrgDataModel();
///     ...  // runs the programs, then Load_nelm, Load_nSFD, Load_nSFR and Load_nwl
///     driver.CalcFsRepeat(view);
class CPercoDriver {
public:
    /// The places in `m_nHeader` that the library uses. The others belong to the external programs.
    enum HeaderField {
        kSeepageType = 7,  ///< kSteady, or any other value for a transient run
        kTimeUnit = 8,     ///< 0 none, 1 minutes, 2 hours, 3 days
        kSolverOption = 9,
        kNodeCount = 10,
        kStratumCount = 11,
        kInnerNodeCount = 13,
        kWaterLinePointCount = 14,
        kStoredOption18 = 18,
        kFaceGroupCount = 20,
        kHeadGroupCount = 21,
        kRainGroupCount = 23,
        kOutputTimeCount = 24,  ///< the host keeps it equal to the size of m_OutputTimes
        kPartialRegionCount = 25,
        kStoredOption26 = 26,
        kUnsaturatedSet = 27,  ///< s, 0 or 1: the run uses the unsaturated tables 2s and 2s + 1
        kTrailerCount = 29,
        kConcLoadCount = 30,
        kDistLoadCount = 31,
        kHeaderSize = 36,
    };
    static constexpr int kSteady = 1;
    /// The two boundaries along the ground surface.
    enum class Boundary { SeepageFace = 0, Rainfall = 1 };
    /// The places in `m_nSelMark`.
    enum InputMark { kRegionMark, kInnerPointMark, kRainMark, kFaceMark, kFixedHeadMark, kInputMarkCount };
    /// The places in `m_nMeshMark`.
    enum MeshMark { kNodeMark, kElementMark, kMeshMarkCount };

    CPercoDriver() { InitPerco(); }
    CPercoDriver(const CPercoDriver&) = delete;
    CPercoDriver& operator=(const CPercoDriver&) = delete;

    /// Resets the header, the tables and the run's settings, but for the drains, ranges, sides and note.
    void InitPerco();
    /// Presets four header integers and one fixed concentrated load; always true.
    bool InitExeOruWL();
    /// Takes over what another driver would store: its settings, mesh, steps and stability results.
    void Copy(const CPercoDriver* from);
    /// Stores or loads them. After loading, RemakeNewestResult and RemakeContour rebuild the rest.
    void Serialize(CArchive& ar);

    /// Whether the seepage is steady.
    bool IsTeijouKeisan() const { return m_nHeader[kSeepageType] == kSteady; }
    /// Whether drain i is enabled and complete.
    bool IsValidHaisuiSetting(int i) const;
    /// Whether the partial regions, the internal points and the strata's mesh sizes are all defined.
    bool IsValidMeshSetting() const;
    /// Whether the run is steady or has an output time.
    bool IsValidTimeSetting() const { return IsTeijouKeisan() || !m_OutputTimes.empty(); }
    /// Whether there are both result steps and stability results.
    bool IsResultExist() const { return !m_Results.empty() && !m_Steps.empty(); }
    /// Deletes the stability results, and with `withSteps` the result steps too.
    void ClearData_Result(bool withSteps);
    /// Deletes the drains.
    void ClearData_Haisui() { m_Drains.clear(); }
    /// Sets the three switches of the mesh drawing.
    void SetShowMesh(bool mesh, bool elemNo, bool nodeNo);
    /// Gives them.
    void GetShowMesh(bool& mesh, bool& elemNo, bool& nodeNo) const;
    /// Keeps a window for the host.
    void SetWndPoint(CWnd* window) { m_pWnd = window; }
    /// The result step at `m_nCurStep`; null when there is none, or the tables have no strata.
    const ResultStepRec* currentStep() const;

    // The data file.

    /// Binds the driver to a case, all borrowed, and builds the tables from it.
    void SetOrudata(CConditionList* cond, CCase* cs, CArcCase* arc, CRepeatList* rep);
    /// Builds the node groups of a boundary: the ground surface without the boundary's ranges.
    void SetSintoData(Boundary kind, const CConditionList* cond, const CCase* cs, const CShape* vertexTable);
    /// Builds the constant-head groups of the model's sides, from `m_Nodes` and `m_WaterLine` alone.
    void SetWaterLevelFix(const CConditionList* cond, const CCase* cs, const CShape* vertexTable);
    /// Lends the condition list a ground in which each valid drain is a stratum, until BackOrgDataModel.
    void CopyDataModelForCalc();
    /// Gives the list its own ground and soils back; nothing when it has them.
    void BackOrgDataModel();
    /// Reads a file of the application's folder WtpData into a stratum's unsaturated tables.
    void LoadAndSettingHuhowaData(CSpStratum* stratum, const CString& file) const;
    /// Writes the whole data file, or answers false and leaves the path as it was.
    [[nodiscard]] bool ConvertPwToQsf(const CString& path) const;

    // The external programs' return codes. Each appends the lines of a message; none for success.

    /// The mesh generator's failure: the last two digits of its code.
    void GetQmeshError(int code, CStringArray& lines) const;
    /// The section of the data file at which it failed: the hundreds of its code.
    void GetQmeshError2(int code, CStringArray& lines) const;
    /// The data maker's failure: the last two digits of its code.
    void GetKdataError(int code, CStringArray& lines) const;
    /// The section or the check at which it failed: the hundreds of its code.
    void GetKdataError2(int code, CStringArray& lines) const;
    /// The solver's failure.
    void GetWsolError(int code, CStringArray& lines) const;

    // Their result files, in this order. A missing or damaged file answers false, and none of it is kept.

    /// Reads the element file. Steps that do not fit its counts of nodes and elements are dropped.
    bool Load_nelm(const CString& path);
    /// Reads the result header file.
    bool Load_nSFD(const CString& path);
    /// Reads the result steps, and contours the current one. Steps of another mesh than Load_nelm's, or of
    /// times that do not rise or are not the output times, are refused.
    bool Load_nSFR(const CString& path);
    /// Reads the solver's water lines; the previous ones go in any case. Their times are checked as the
    /// steps'.
    bool Load_nwl(const CString& path);
    /// In place of Load_nwl: makes every step's water line from its pressure heads, and answers the list.
    CShapeArray* CreateWaterline_AllTime();
    /// The water line of a step, which the caller owns. A step that does not exist raises out_of_range.
    [[nodiscard]] CSpWaterLevel* CreateWaterline(int step);

    // Contours of the current step.

    /// Rebuilds the contours of all three nodal arrays.
    void CreateResultContour();
    /// Rebuilds those of one array, if they are switched on.
    void CreateResultContour(int array);
    /// The smallest and the largest value of an array; neither is written when it has none.
    void CreateResultContour_MinMaxRange(int array, double& min, double& max) const;
    /// Appends the lines of one level; with `filter`, level 0 gives only its lowest line.
    void CreateResultContour_atValue(int array, double value, CShapeArray* out, bool filter) const;
    /// Removes every segment that has another one below it.
    static void FilteringContourPrimitive(CShapeArray* segments);
    /// The segment of a level in a triangle with corners p and values v, which the caller owns; or null.
    [[nodiscard]] static CShape* CreateResultContour_atTriangleValue(double value, const CDPoint p[3],
                                                                     const double v[3]);
    /// Finds a level on the edge from pa to pb, whose ends have the values va and vb.
    static bool CreateResultContour_calcposition(double value, CDPoint pa, CDPoint pb, double va, double vb,
                                                 CDPoint* out);

    // Stability. Each run gives one result a step, or none when there are fewer water lines than steps.

    /// Replaces the results by those of the case's search or of its fixed slip surface.
    void CalcFsRepeat(ViewInf* view);
    /// Appends the results of the fixed slip surface, for planned safety factors of 1.2.
    void CalcFsFix(ViewInf* view);
    /// Appends those of the active search setting. Cancel ends only the search of the current time.
    void CalcFsRepeatMesh(ViewInf* view);
    /// Lists the circles of each result's grids again by the arc case's key, and finds those that govern.
    void RemakeNewestResult(CArcCase* arc);
    /// Contours each result's grids again by that key.
    void RemakeContour(CArcCase* arc, CRepeatList* rep);
    /// Highlights the accepted circle in the grid of one result, or of all for −1.
    void ResetSelectEnko(long step);

    // Drawing.

    /// Draws the layers below, in their order, each as its switch says.
    void Draw(CDC* dc, ViewInf* view);
    /// The ground model, with the drains once they have been converted.
    void DrawTikei(CDC* dc, ViewInf* view);
    /// The next four layers.
    void DrawSub(CDC* dc, ViewInf* view);
    /// The colour gradation of a nodal array.
    void DrawSubGradiation(CDC* dc, ViewInf* view);
    /// The partial regions and the internal points.
    void DrawSubMesh(CDC* dc, ViewInf* view);
    /// The rainfall and seepage-face boundaries.
    void DrawSubSintou(CDC* dc, ViewInf* view);
    /// The marks of the constant-head sides.
    void DrawSubWaterPoint(CDC* dc, ViewInf* view);
    /// The mesh and its highlights.
    void DrawMesh(CDC* dc, ViewInf* view);
    /// The element numbers.
    void DrawMeshNo(CDC* dc, ViewInf* view);
    /// The node numbers.
    void DrawMeshPointNo(CDC* dc, ViewInf* view);
    /// The contour lines.
    void DrawContour(CDC* dc, ViewInf* view);
    /// The arrows of the flow velocity.
    void DrawStreamVectol(CDC* dc, ViewInf* view);
    /// The water line of the current step.
    void DrawWaterLine(CDC* dc, ViewInf* view);
    /// The search grids of the current step, and the search settings.
    void DrawSlideMesh(CDC* dc, ViewInf* view);

    // Borrowed.
    CCase* m_pCase = nullptr;               ///< The analysis case.
    CConditionList* m_pCondList = nullptr;  ///< The document's analysis data.
    CArcCase* m_pArcCase = nullptr;         ///< The case's slip-circle data.
    CRepeatList* m_pRepeatList = nullptr;   ///< The document's search settings.
    CListBox* m_pProgressList = nullptr;    ///< Receives the progress lines of a search, if it is set.
    CWnd* m_pWnd = nullptr;                 ///< Kept for the host.

    // Settings.
    std::array<int, kHeaderSize> m_nHeader{};        ///< The integers at the head of the data file.
    std::vector<CDPoint> m_InnerPoints;              ///< Points that the mesh must contain (m).
    std::vector<PartialRegionRec> m_PartialRegions;  ///< Regions with a mesh of their own.
    std::vector<WavePointRec> m_RainWave;            ///< The rainfall waveform.
    std::vector<OutputTimeRec> m_OutputTimes;        ///< The output times of a transient run.
    std::vector<LoadRec> m_ConcLoads;                ///< Concentrated loads.
    std::vector<LoadRec> m_DistLoads;                ///< Distributed loads.
    std::vector<TrailerRec> m_Trailer;               ///< The last lines of the data file.
    std::vector<RangeRec> m_FaceRanges;              ///< Ground that is no seepage face.
    std::vector<RangeRec> m_RainRanges;              ///< Ground that takes no rain.
    int m_nRangeSwitch = 0;                          ///< 1 draws those ranges; they apply in any case.
    bool m_bFixLeft = false;                         ///< The left side keeps its initial head.
    bool m_bFixRight = false;                        ///< Likewise the right side.
    std::vector<DrainRec> m_Drains;                  ///< The drains.
    std::array<CStringArray, 2> m_SetNames;          ///< For each selector, the unsaturated sets' names.
    std::array<CStringArray, 2> m_SetFiles;          ///< Their files in the folder WtpData.
    CString m_strNote;                               ///< Kept for the host.
    double m_dGammaW = 0;                            ///< The unit weight of water (kN/m³).
    std::array<double, 2> m_dAuxPair{};              ///< The data file's line after it.
    std::array<double, 3> m_dAuxTriple{};            ///< The data file's line after the loads.
    double m_dNegPressureLimit = 0;                  ///< Lower limit of the initial negative pressure.
    double m_dTolerance = 0;                         ///< The solver's iteration tolerance.
    double m_dMinTimeStep = 0;                       ///< Its smallest time step (time units).
    double m_dMaxTimeStep = 0;                       ///< Its largest.
    PercoKeisanFlag m_CalcFlag;                      ///< Stored for the host.
    PercoKeisanFlag m_CalcFlagWork;                  ///< The host's working copy; not stored.
    bool m_bSeismic = false;                         ///< Sorts and plots by the seismic safety factor.

    // The tables that SetOrudata builds.
    std::vector<CDPoint> m_Nodes;            ///< The model's vertices, then the other internal points.
    std::vector<StratumRec> m_Strata;        ///< The strata.
    std::vector<int> m_InnerNodeNo;          ///< The internal points' node numbers, 1-based.
    std::vector<CDPoint> m_WaterLine;        ///< The initial water line.
    std::vector<NodeGroupRec> m_FaceGroups;  ///< The seepage face.
    std::vector<NodeGroupRec> m_RainGroups;  ///< The boundary that takes rain.
    std::vector<HeadGroupRec> m_HeadGroups;  ///< The constant-head sides.
    int m_nRainWaveCount = 0;                ///< The points of the waveform that are written.

    // The last conversion of CopyDataModelForCalc.
    CShape* m_pOrgGround = nullptr;               ///< The ground that was displaced; borrowed.
    std::unique_ptr<CSpTopograph> m_pCalcGround;  ///< The ground with the drains.
    int m_nGroundIndex = -1;                      ///< Their entry in the ground layer.
    StratumPropArray m_OrgPropArray;              ///< The document's soils without the drains'.
    StratumPropArray m_TempProps;                 ///< The drains' soils.

    // Results.
    std::array<int, 6> m_nElemHeader{};          ///< Element file: [1] nodes, [2] elements, [3] final list.
    std::vector<FemElementRec> m_Elements;       ///< The finite elements.
    Point2DArray m_MeshCoords;                   ///< Entry n is mesh node n (m); entry 0 is no node.
    std::vector<int> m_ExtraNodes;               ///< The element file's final list.
    int m_nSfdHead = 0;                          ///< Result header: its first integer.
    std::array<std::uint8_t, 50> m_szSfdText{};  ///< Its text, as it was read.
    std::array<int, 16> m_nSfd{};                ///< Its integers: [1] nodes, [2] elements, [15] times.
    std::vector<ResultStepRec> m_Steps;          ///< The results of each output time.
    std::unique_ptr<CShapeArray> m_pWaterLines;  ///< The water level of each; null for none.
    std::vector<CPercoResultSuii> m_Results;     ///< The stability at each.
    /// The current step's contour lines of each nodal array, named by their levels; null when off.
    std::array<std::unique_ptr<CShapeArray>, ResultStepRec::kNodalArrays> m_pContours;

    // Display. Only `m_DrawSet` is stored.
    int m_nCurStep = 0;             ///< The step that is shown.
    bool m_bShowMesh = false;       ///< The mesh; without it, no numbers either.
    bool m_bShowElemNo = false;     ///< The element numbers.
    bool m_bShowNodeNo = false;     ///< The node numbers.
    bool m_bShowVector = false;     ///< The flow velocities.
    bool m_bShowGradation = false;  ///< The colour gradation.
    bool m_bShowSearchGrid = true;  ///< The search grid.
    int m_nGradationArray = 0;      ///< The gradation is of nodal array 0, or for any other value of array 1.
    /// Whether the contours of each nodal array are made and drawn.
    std::array<bool, ResultStepRec::kNodalArrays> m_bShowContour{};
    /// The gradation's three colours for array 0, then those for array 1.
    std::array<COLORREF, 6> m_crGradation{RGB(130, 0, 255), RGB(255, 130, 0), RGB(0, 255, 130),
                                          RGB(0, 255, 130), RGB(255, 130, 0), RGB(130, 0, 255)};
    /// The marks of the input: −1 not drawn, 0 drawn, k drawn with item k highlighted.
    std::array<int, kInputMarkCount> m_nSelMark{-1, -1, -1, -1, -1};
    /// The highlighted node (its number) and element (its index); −1 for none.
    std::array<int, kMeshMarkCount> m_nMeshMark{-1, -1};
    DrawPercoSet m_DrawSet;  ///< The look of the rainfall graph.

private:
    CConditionList* convertedList_ = nullptr;  // holds m_pCalcGround until BackOrgDataModel
};

}  // namespace oru
