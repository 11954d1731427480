-- The demo's cash-in-transit motor fleet LIA03 (major line 03, offered in 2024 only): a Cash in
-- Transit section whose Money and Guards risk carries its total contract value, and whose Third
-- Party Liability coverage its commercial branch, tariff and class; with a new-business WIP
-- (W900000269) on its worksheet, the section marked "HAZ BI". Its issued policy P000000269 has
-- two motor claims, one of them paid in two parts.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg, effective_dt, expiry_dt, product_fg, effective_tm, product_alt_nm)
VALUES ('CHN001', 'LIA03', '03', 'MOTOR', 'FRMCASULOCN', 'Cash-in-Transit Motor Fleet', 'AUTO', 'N', 'N', 500,
        'MOT01', 0, 'A', '1000', '01', 'MO', '01', 'Y', '2024-01-01T00:00:00.000', '2024-12-31T00:00:00.000', 'N',
        '12:00AM', '运钞车队综合险');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'LIA03', '01', '2000-01-01T00:00:00.000', 'TPCASLTY', 'Cash in Transit', '', 'N', 'M', 'A', '1000',
        '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'LIA03', '01', 1, '2000-01-01T00:00:00.000', 'Money and Guards', 'FRMMCLIAB', 'N', 1, 2000000, 'M',
        'A', '1000', '01');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'LIA03', '01', 1, 1, '2000-01-01T00:00:00.000', 'Third Party Liability', 'LIABCOV', 'N', 1, 2000000,
        'M', 'A', '1000', '01', 'A', 0.2, 100, 5000000, 'N');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000269', '1', 'CHN001', NULL, 0, '000000', 0, 'LIA03', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000269', '1', 0, 0, '000000', 'NS', 'LIA03');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000269', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000269', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin cash centre', 2000000, 4000000, NULL, NULL),
       ('W900000269', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Cash in Transit', NULL, NULL, NULL, NULL),
       ('W900000269', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Money and Guards', 2000000, NULL, NULL, '1000'),
       ('W900000269', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Third Party Liability', 2000000, NULL, NULL, '1000');
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd)
VALUES ('W900000269', '1', 1, 1, 0, '000000', 0, 'Tianjin cash centre', '12 Binhai Road', 'Tianjin', 'China', 'CN', 'NS',
        '001', 'CHN001', 'Y', '4225');
INSERT INTO tpcasltyw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                       sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd, haz_marker_cd)
VALUES ('W900000269', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 0, 0, 'NS', 'CHN001', 'S'),
       ('W900000269', '1', '001', 0, '000000', 0, 1, 1, 1, 1, 1, 0, 0, 'NS', 'CHN001', NULL);
INSERT INTO tcovextnw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                       sect_no, risk_no, cov_no, app_mode)
VALUES ('W900000269', '1', '001', 0, '000000', 0, 1, 1, 1, 1, 'NS');

INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', NULL, NULL, 'CHN001', 'P000000269', 0, '000000', 0, 'LIA03', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2025-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2025-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2025-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '1', '12:00AM', NULL, 'P', 'Y', NULL);
