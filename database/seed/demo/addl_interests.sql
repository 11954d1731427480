-- A new-business WIP of the property product with one location and its additional interests:
-- Great Wall Logistics' warehouse in Shanghai, mortgaged to a bank in Pudong, with its parent
-- company in Hong Kong as an additional insured.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000080', '1', 'CHN001', NULL, 0, '000000', 0, '0601', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000080', '1', 0, 0, '000000', 'NS', '0601');

INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_no, certificate_no, renewal_cert_no,
                      endorsement_no, loc_nm, addr_line_1, addr_line_2, addr_line_3, city_nm, district_nm,
                      province_nm, country_nm, postal_cd, country_cd, location_fg, app_mode_cd, policy_iss_off_cd,
                      ref_group_cd, userid_cd, local_occ_cd, key_loc_fg, floor_no, room_no, industry_cd,
                      industry_class_cd, province_cd, city_cd, district_cd, src_sys_id, eng_report_fg,
                      cresta_zone_cd, sub_sic_cd, loc_status_cd, survey_dt, surveyed_by, block_no)
VALUES ('W900000080', '1', 1, 1, NULL, 0, '000000', 0, '1200 Waigaoqiao Road', '1200 Waigaoqiao Road', 'Warehouse 3', '',
        'Shanghai', 'Pudong', 'Shanghai', 'China', '200120', 'CN', 'Y', 'NS', '001', 'CHN001', 'DEMO', 'L401', 'Y',
        '', '', '7374', 'SRV', '31', '3101', '15', '2', 'N', 'CHN_31', '74', 'N', NULL, '', NULL);

INSERT INTO taddintw (wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no, policy_iss_off_cd, policy_no,
                      certificate_no, renewal_cert_no, endorsement_no, addl_int_nm, addr_line_1, addr_line_2,
                      addr_line_3, city_nm, district_nm, province_nm, postal_cd, country_cd, province_cd, city_cd,
                      district_cd, phone_no, fax_no, acct_ref_no, beneficiary_fg, interest_mortgage_txt,
                      addl_int_status_cd, change_ind, app_mode_cd, ref_group_cd, src_sys_id, userid_cd)
VALUES ('W900000080', '1', 1, '01', 1, '001', NULL, 0, '000000', 0, 'Bank of Pudong Development', '12 Zhongshan Road',
        'Floor 8', '', 'Shanghai', 'Pudong', 'Shanghai', '200120', 'CN', '31', '3101', '15', '021-6161 8888',
        '021-6161 8899', 'LN-2026-0412', 'Y', 'First mortgage over the warehouse', 'N', '', 'NS', 'CHN001', '2',
        'DEMO');
INSERT INTO taddintw (wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no, policy_iss_off_cd, policy_no,
                      certificate_no, renewal_cert_no, endorsement_no, addl_int_nm, addr_line_1, addr_line_2,
                      addr_line_3, city_nm, district_nm, province_nm, postal_cd, country_cd, province_cd, city_cd,
                      district_cd, phone_no, fax_no, acct_ref_no, beneficiary_fg, interest_mortgage_txt,
                      addl_int_status_cd, change_ind, app_mode_cd, ref_group_cd, src_sys_id, userid_cd)
VALUES ('W900000080', '1', 1, '06', 2, '001', NULL, 0, '000000', 0, 'Great Wall Holdings (HK) Ltd',
        '20 Queen''s Road Central', 'Cheung Kong Center', '', 'Hong Kong', 'Central', 'Hong Kong Island', '', 'HK',
        '', '', '', '852-2888 0000', '', '', 'N', '', 'N', '', 'NS', 'CHN001', '2', 'DEMO');
