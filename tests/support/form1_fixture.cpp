/*
 * Reads the window's own member copy of its controls.
 */
#include "form1_fixture.h"

Form1Controls form1Controls(const Form1 &window)
{
    return window.m_controls;
}
