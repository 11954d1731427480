-- Three demo products of office CHN001 for adding to the worksheet: PAM01 a package whose fire
-- section brings two risks with a coverage each, and whose flood and earthquake exclude each
-- other; PAC01 a casualty package whose section 04 is not offered to manager B; PAA01 a motor
-- fleet, whose coverages take the limits of their vehicle or their own.

INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg)
VALUES ('CHN001', 'PAM01', '01', 'PROPERTY', 'FRMPROPLOCN', 'Business Package', 'PROP', 'Y', 'N', 500, 'PAR01', 1,
        'A', '2000', '01', 'PR', '01', 'N');
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg)
VALUES ('CHN001', 'PAC01', '02', 'CASUALTY', 'FRMCASULOCN', 'Casualty Package', 'CAS', 'N', 'N', 300, 'CAS01', 0,
        'A', '1000', '01', 'CA', '01', 'Y');
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg)
VALUES ('CHN001', 'PAA01', '03', 'MOTOR', 'AUTODETSFRM', 'Motor Fleet', 'AUTO', 'N', 'N', 200, 'MOT01', 0,
        'A', '500', '01', 'MO', '01', 'N');

-- Offered from mid-2024 to major accounts, as the newest products of the office.
UPDATE tproduct SET effective_dt = '2024-06-01T00:00:00.000', product_fg = 'Y', effective_tm = '12:00AM',
                    market_segment_cd = 'MA'
 WHERE ref_group_cd = 'CHN001' AND product_cd IN ('PAM01', 'PAC01', 'PAA01');

INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, section_nm, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PAM01', '01', '2000-01-01T00:00:00.000', 'Fire and Perils', 'M', 'A', '2000', '01'),
       ('CHN001', 'PAM01', '02', '2000-01-01T00:00:00.000', 'Machinery Breakdown', 'O', 'A', '3000', '01'),
       ('CHN001', 'PAM01', '03', '2000-01-01T00:00:00.000', 'Money', 'O', 'A', '500', '01'),
       ('CHN001', 'PAC01', '01', '2000-01-01T00:00:00.000', 'Public Liability', 'O', 'A', '1000', '01'),
       ('CHN001', 'PAC01', '02', '2000-01-01T00:00:00.000', 'Employers Liability', 'O', 'A', '1000', '01'),
       ('CHN001', 'PAC01', '03', '2000-01-01T00:00:00.000', 'Product Recall', 'O', 'A', '1000', '01'),
       ('CHN001', 'PAC01', '04', '2000-01-01T00:00:00.000', 'Directors and Officers', 'O', 'A', '1000', '01'),
       ('CHN001', 'PAA01', '01', '2000-01-01T00:00:00.000', 'Own Damage', 'M', 'A', '500', '01');

INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, sort_order_no,
                       default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PAM01', '01', 1, '2000-01-01T00:00:00.000', 'Buildings', 1, 2000000, 'M', 'A', '2000', '01'),
       ('CHN001', 'PAM01', '01', 2, '2000-01-01T00:00:00.000', 'Contents', 2, 500000, 'M', 'A', '1000', '01'),
       ('CHN001', 'PAM01', '01', 3, '2000-01-01T00:00:00.000', 'Stock', 3, 300000, 'O', 'A', '1000', '01'),
       ('CHN001', 'PAM01', '02', 1, '2000-01-01T00:00:00.000', 'Plant and Machinery', 1, 800000, 'M', 'A', '3000', '01'),
       ('CHN001', 'PAM01', '03', 1, '2000-01-01T00:00:00.000', 'Money on Premises', 1, 50000, 'O', 'A', '500', '01'),
       ('CHN001', 'PAC01', '01', 1, '2000-01-01T00:00:00.000', 'Premises', 1, 1000000, 'O', 'A', '1000', '01'),
       ('CHN001', 'PAA01', '01', 1, '2000-01-01T00:00:00.000', 'Vehicle', 1, 100000, 'M', 'A', '500', '01');

INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val,
                       deduct_kind_cd, rate_modify_allowed, base_rate_pct, min_premium_amt, base_rate_limit_amt,
                       declined_fg)
VALUES ('CHN001', 'PAM01', '01', 1, 1, '2000-01-01T00:00:00.000', 'Fire', 1, 0, 'M', 'A', '2000', '01', 'R',
        0.1, 50, 0, 'N'),
       ('CHN001', 'PAM01', '01', 2, 1, '2000-01-01T00:00:00.000', 'Fire', 1, 0, 'M', 'A', '1000', '01', 'R',
        0.1, 50, 0, 'N'),
       ('CHN001', 'PAM01', '01', 3, 1, '2000-01-01T00:00:00.000', 'Fire', 1, 0, 'M', 'A', '1000', '01', 'R',
        0.1, 50, 0, 'N'),
       ('CHN001', 'PAM01', '01', 3, 2, '2000-01-01T00:00:00.000', 'Flood', 2, 0, 'O', 'A', '1000', '01', 'R',
        0.08, 50, 0, 'N'),
       ('CHN001', 'PAM01', '01', 3, 3, '2000-01-01T00:00:00.000', 'Earthquake', 3, 0, 'O', 'A', '1000', '01', 'R',
        0.05, 50, 0, 'N'),
       ('CHN001', 'PAM01', '01', 3, 4, '2000-01-01T00:00:00.000', 'Riot and Strike', 4, 0, 'O', 'A', '1000', '01',
        'R', 0.02, 50, 0, 'N'),
       ('CHN001', 'PAM01', '02', 1, 1, '2000-01-01T00:00:00.000', 'Breakdown', 1, 0, 'M', 'A', '3000', '01', 'R',
        0.2, 50, 0, 'N'),
       ('CHN001', 'PAM01', '03', 1, 1, '2000-01-01T00:00:00.000', 'Theft', 1, 0, 'M', 'A', '500', '01', 'R',
        0.3, 50, 0, 'N'),
       ('CHN001', 'PAA01', '01', 1, 1, '2000-01-01T00:00:00.000', 'Collision', 1, 0, 'M', 'A', '500', '01', 'R',
        1.5, 50, 0, 'N'),
       ('CHN001', 'PAA01', '01', 1, 2, '2000-01-01T00:00:00.000', 'Windscreen', 2, 5000, 'M', 'A', '0', '01', 'R',
        2.0, 20, 0, 'N');

-- P 0 is any location; a risk or coverage number is the same under every section or risk.
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PAM01', 'P', 0, 'S', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAM01', 'S', 1, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAM01', 'S', 1, 'R', 2, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAM01', 'S', 2, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAM01', 'R', 1, 'C', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAM01', 'R', 2, 'C', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAM01', 'C', 2, 'C', 3, 'E', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAM01', 'C', 3, 'C', 2, 'E', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAA01', 'P', 0, 'S', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAA01', 'S', 1, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAA01', 'R', 1, 'C', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'PAA01', 'R', 1, 'C', 2, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');

INSERT INTO tsectaccnt (ref_group_cd, manager_cd, product_cd, section_cd, offer_fg)
VALUES ('CHN001', 'B', 'PAC01', '04', 0);
