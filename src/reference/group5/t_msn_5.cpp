// The loader of comparison group 5.
#include "reference/t_msn.h"

void T_Werte_laden_5()
{
    T_MSN_Werte_5_1();
    T_MSN_Werte_5_2();
    T_MSN_Werte_5_3();
    T_MSN_Werte_5_4();
    T_MSN_Werte_5_5();
    T_MSN_Werte_5_6();
    T_MSN_Werte_5_7();
}
