// The loader of comparison group 1 and the master loader of all groups.
#include "reference/t_msn.h"

void T_Werte_laden()
{
    T_MSN_Werte_1_1();
    T_MSN_Werte_1_2();
    T_MSN_Werte_1_3();
    T_MSN_Werte_1_4();
    T_MSN_Werte_1_5();
    T_MSN_Werte_1_6();
    T_MSN_Werte_1_7();
    // The other comparison groups, in group order.
    T_Werte_laden_2();
    T_Werte_laden_3();
    T_Werte_laden_4();
    T_Werte_laden_5();
    T_Werte_laden_6();
    T_Werte_laden_7();
    T_Werte_laden_8();
    T_Werte_laden_9();
}
