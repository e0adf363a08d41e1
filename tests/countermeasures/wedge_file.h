#pragma once

namespace oru::test {

/// The wedge's two anchors: 3√2 from the toe, then 4√2 further up.
inline constexpr const char* kWedgeFile = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<MIRAN_APP_COMMON_DATASTRUCTURE>
  <FILE_VERSION>2.00</FILE_VERSION><BookType>0</BookType>
  <ANCINFO>
    <AncTaValid>0</AncTaValid><AncName> 鋼より線① </AncName>
    <Tys>222</Tys><Tus>261.04</Tus><Syutyo>47.8</Syutyo><Sakukoukei>90</Sakukoukei>
  </ANCINFO>
  <SlopeRange>
    <SlopeRangeCount>1</SlopeRangeCount>
    <AncArea>
      <AncNum>2</AncNum><TopPoint>10, 12</TopPoint><BottomPoint>0,0</BottomPoint>
      <haitiType>0</haitiType><LineType>1</LineType><TateKankaku>5.66</TateKankaku>
      <hanare>3.743</hanare><JyogaiTop>9</JyogaiTop><JyogaiBottom>0.5</JyogaiBottom>
    </AncArea>
    <AncArea><AncNum>7</AncNum></AncArea>
  </SlopeRange>
  <Conditions>
    <SuiheiKankaku>2</SuiheiKankaku><Kakudo>30</Kakudo><SlopeType>1</SlopeType><FormulaType>0</FormulaType>
    <Hikitome>1</Hikitome><Simetuke>1</Simetuke><phiType>1</phiType><Tanphi>0.57735</Tanphi>
    <Td>10</Td><Td_v17>73.21</Td_v17><Tau>0.6</Tau><Taub>1.6</Taub><Fs>2.5</Fs>
  </Conditions>
  <AncLength>
    <La>3</La>
    <Jiyutyo>
      <JiyutyoCount>2</JiyutyoCount>
      <Length>6</Length><HanryokuAtu>150</HanryokuAtu><Length>4</Length><HanryokuAtu>150</HanryokuAtu>
    </Jiyutyo>
  </AncLength>
</MIRAN_APP_COMMON_DATASTRUCTURE>)";

}  // namespace oru::test
