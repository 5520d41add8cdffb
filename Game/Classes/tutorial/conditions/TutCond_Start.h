#pragma once

class TiXmlElement;

/// Collects the tutorials whose "cond" is "start": the "start" condition holds while none of them is done.
void TutCond_Start_Init(const TiXmlElement* root);
